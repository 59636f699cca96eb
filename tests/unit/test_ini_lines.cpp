// Unit tests of the line routines: splitLine, skipBoms and isCommandLine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/ini_lines.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies by iterator, not as a C string, so NUL bytes inside a case survive: the five-byte text
// with NUL and Ctrl-Z stays five bytes long.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Each case runs twice: on the whole text, where bytes past the range would change the
// answer if they were looked at, and on the range's bytes alone in a buffer of exactly
// that size, where a sanitizer build catches any read past it.
Bytes rangeOnly(const Bytes& text, TextRange r) {
    // The range must lie within the text, since iterators past its end are undefined. An empty
    // range gives an empty vector, whose data() may be null, so the routines are also run with no
    // byte to read.
    return Bytes(text.begin() + r.pos, text.begin() + r.pos + r.left);
}

const std::string kBom = "\xEF\xBB\xBF";
// A marker in the case table, not a length: the IsCommandLine loop replaces it with the size of
// the text before any call.
constexpr uint16_t kAll = 0xFFFF;  // the range is the whole text

// In every case next.pos + next.left equals pos + left: a split moves the start of the range,
// never its end. For "A\r\r\nB" the CR at offset 1 is followed by another CR, so it ends the line
// alone: length 1, next line at 2 with 3 bytes left.
TEST(SplitLine, LengthAndNextLine) {
    // Bytes outside the range are there on purpose: a LF after a range-ending CR must
    // not be taken.
    struct Case {
        const char* what;
        std::string text;
        uint16_t pos, left;
        // nextPos is an offset into the whole buffer, not relative to pos: starting at 4, two
        // bytes of text and a CR LF lead to 8.
        uint16_t length, nextPos, nextLeft;
    } cases[] = {
        {"no bytes left", "abc", 3, 0, 0, 3, 0},
        {"no line end: the rest is the line", "abc", 0, 3, 3, 3, 0},
        {"CR LF alone", "\r\n", 0, 2, 0, 2, 0},
        {"LF", "ab\ncd", 0, 5, 2, 3, 2},
        {"CR LF", "ab\r\ncd", 0, 6, 2, 4, 2},
        {"lone CR", "ab\rcd", 0, 5, 2, 3, 2},
        {"CR at the end of the text", "ab\r", 0, 3, 2, 3, 0},
        {"CR then CR LF: the lone CR ends the line", "A\r\r\nB", 0, 5, 1, 2, 3},
        {"LF CR is two line ends", "\n\r", 0, 2, 0, 1, 1},
        {"NUL and Ctrl-Z are content", std::string("a\0\x1a\r\n", 5), 0, 5, 3, 5, 0},
        {"starts inside the buffer", "xx\r\nab\r\n", 4, 4, 2, 8, 0},
        {"CR ending the range leaves the LF beyond it", "ab\r\n", 0, 3, 2, 3, 0},
        {"range ends inside the line", "abcdef\n", 1, 3, 3, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes text = bytesOf(c.text);
        const SplitLine line = splitLine(text.data(), {c.pos, c.left});
        EXPECT_EQ(line.length, c.length);
        EXPECT_EQ(line.next.pos, c.nextPos);
        EXPECT_EQ(line.next.left, c.nextLeft);

        // The copy starts at offset 0, so next.pos differs from the table whenever pos is not 0
        // and is not compared. The length and the bytes left must not depend on where the range
        // lies.
        const Bytes alone = rangeOnly(text, {c.pos, c.left});
        const SplitLine same = splitLine(alone.data(), {0, c.left});
        EXPECT_EQ(same.length, c.length);
        EXPECT_EQ(same.next.left, c.nextLeft);
    }
}

// Two BOMs before "x" take 6 of the 7 bytes, so the range starts at 6 with 1 byte left. A BOM
// counts only if all three of its bytes are inside the range.
TEST(SkipBoms, StepsOverEveryWholeBomAndNothingElse) {
    struct Case {
        std::string text;
        uint16_t left;  // range from 0
        uint16_t pos;   // expected position after skipping
    } cases[] = {
        {"abc", 3, 0},
        {kBom + "abc", 6, 3},
        {kBom + kBom + "x", 7, 6},
        {kBom + kBom, 6, 6},
        {"\xEF\xBB", 2, 0},  // a BOM cut short by the text
        {kBom, 2, 0},        // ... or by the range
        {kBom + "\xEF\xBB"
                "x",
         6, 3},
        {"\xEF\xBB\xBE", 3, 0},
        {" " + kBom, 4, 0},  // only at the position itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes text = bytesOf(c.text);
        // The case with a whole BOM but a range of 2 shows why both buffers are needed: in the
        // full text the third byte is really there, and looking at it would move the position to 3
        // instead of 0.
        for (const Bytes& buffer : {text, rangeOnly(text, {0, c.left})}) {
            const TextRange r = skipBoms(buffer.data(), {0, c.left});
            EXPECT_EQ(r.pos, c.pos);
            EXPECT_EQ(r.left, c.left - c.pos);
        }
    }
}

// Blanks are stepped over for good only when a BOM follows them. Two blanks and a BOM put the
// start at 2 + 3 = 5, while in BOM, blank, BOM, blank, echo it is 3 + 1 + 3 = 7, so the last blank
// still belongs to the command.
TEST(IsCommandLine, DecidesAndFindsTheCommandStart) {
    struct Case {
        const char* what;
        std::string text;
        uint16_t left;  // range from 0
        bool isCommand;
        // Checked for lines that are no command as well: a comment behind two blanks and two BOMs
        // still reports 8, and one behind blanks alone reports 0.
        uint16_t start;  // where the command text begins
    } cases[] = {
        {"rem at the end of the text", "rem", kAll, false, 0},
        {"rem at the end of the range", "remark", 3, false, 0},
        {"REM CR LF", "REM\r\n", kAll, false, 0},
        {"Rem text", "Rem text", kAll, false, 0},
        {"rem tab", "rem\tx", kAll, false, 0},
        {"rem NUL", std::string("rem\0", 4), kAll, false, 0},
        {"REMARK", "REMARK", kAll, true, 0},
        {"rem:", "rem:", kAll, true, 0},
        {"re at the end of the text", "re", kAll, true, 0},
        {"re at the end of the range", "rem x", 2, true, 0},
        {"r", "r", kAll, true, 0},
        {"run", "run", kAll, true, 0},
        {"blanks before rem", "  rem x", kAll, false, 0},
        {"blanks before a comment", "  ;x", kAll, false, 0},
        {"comment", ";x", kAll, false, 0},
        {"tab then cd x: the tab starts it", "\tcd x", kAll, true, 0},
        {"two blanks, a BOM, echo", "  " + kBom + "echo", kAll, true, 5},
        {"BOM, blank, BOM, blank, echo", kBom + " " + kBom + " echo", kAll, true, 7},
        {"blanks and BOMs before a comment", " " + kBom + " " + kBom + ";", kAll, false, 8},
        {"BOM then command", kBom + "cd x\r\n", kAll, true, 3},
        {"BOM then REM", kBom + "REM x", kAll, false, 3},
        {"blank and half a BOM", " \xEF\xBB", kAll, true, 0},
        {"starts with 01h",
         "\x01"
         "echo",
         kAll, false, 0},
        {"empty", "", kAll, false, 0},
        {"empty line", "\r\n", kAll, false, 0},
        {"blank line", " \t \r\n", kAll, false, 0},
        {"only blanks up to the end", "   ", kAll, false, 0},
        {"blanks then NUL", std::string("  \0x", 4), kAll, false, 0},
        {"7Fh", "\x7F", kAll, true, 0},
        {"byte from 80h up", "\x80", kAll, true, 0},
        {"UTF-8 letter", "\xC3\xA4", kAll, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes text = bytesOf(c.text);
        // Both buffers use this same length. A case with its own range, such as "remark" cut to 3,
        // keeps bytes behind the range only in the full text.
        const uint16_t left = c.left == kAll ? uint16_t(text.size()) : c.left;
        for (const Bytes& buffer : {text, rangeOnly(text, {0, left})}) {
            const CommandLine line = isCommandLine(buffer.data(), {0, left});
            EXPECT_EQ(line.isCommand, c.isCommand);
            EXPECT_EQ(line.start.pos, c.start);
            EXPECT_EQ(line.start.left, left - c.start);
        }
    }
}

TEST(IsCommandLine, WorksOnARangeInsideTheBuffer) {
    const Bytes text = bytesOf("[A]\r\n  echo\r\nrem\r\n");
    const CommandLine echo = isCommandLine(text.data(), {5, 8});
    EXPECT_TRUE(echo.isCommand);
    EXPECT_EQ(echo.start.pos, 5);
    EXPECT_EQ(echo.start.left, 8);
    // Three bytes stop just before the CR, so it is the end of the range that makes this a whole
    // "rem".
    const CommandLine rem = isCommandLine(text.data(), {13, 3});
    EXPECT_FALSE(rem.isCommand);
    EXPECT_EQ(rem.start.pos, 13);
    EXPECT_EQ(rem.start.left, 3);
}

}  // namespace
