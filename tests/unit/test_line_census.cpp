// Unit tests of the line-end census: its flags and the line count behind lineNumberWidth.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/ini_load.h"

namespace {

struct Census {
    uint8_t flags;
    uint8_t width;
};

// The census of `text`, of which the first `textEnd` bytes are the text.
Census censusOf(const std::string& text, size_t textEnd = std::string::npos) {
    auto catalog = std::make_unique<Catalog>();
    DiagLog log{};
    std::copy(text.begin(), text.end(), catalog->iniBuffer);
    catalog->textEnd = uint16_t(textEnd == std::string::npos ? text.size() : textEnd);
    const uint8_t flags = scanLineEnds(*catalog, log);
    return {flags, log.lineNumberWidth};
}

// The line count (0..10) that the census finds, read off lineNumberWidth: that many lines
// after 10 - count empty CR LF lines make exactly 10, the first count with two digits.
int linesCounted(const std::string& text) {
    for (int pad = 0; pad <= 10; ++pad) {
        std::string padded;
        for (int i = 0; i < pad; ++i) padded += "\r\n";
        if (censusOf(padded + text).width == 2) return 10 - pad;
    }
    return -1;
}

TEST(ScanLineEnds, FlagsAndLineCount) {
    struct Case {
        const char* what;
        std::string text;
        uint8_t flags;
        int lines;
    } cases[] = {
        {"empty", "", 0, 0},
        {"CR LF throughout", "[A]\r\necho\r\n", 0, 2},
        {"empty lines", "\r\n\r\n", 0, 2},
        {"CR then CR LF", "A\r\r\nB", NotCrlf | NoFinalNewline, 3},
        {"lone CR at the end", "A\r", NotCrlf, 1},
        {"lone CR inside", "A\rB\r\n", NotCrlf, 2},
        {"LF only", "A\nB\n", NotCrlf, 2},
        {"LF CR", "\n\r", NotCrlf, 2},
        {"no final line end", "A\r\nB", NoFinalNewline, 2},
        {"a single byte", "A", NoFinalNewline, 1},
        {"NUL", std::string("A\0\r\n", 4), HasNul, 1},
        {"NUL as the last byte", std::string("A\r\n\0", 4), HasNul | NoFinalNewline, 2},
        {"Ctrl-Z inside is content", "A\x1a" "B\r\n", 0, 1},
        {"everything", std::string("\0\n", 2) + "x", HasNul | NotCrlf | NoFinalNewline, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(censusOf(c.text).flags, c.flags);
        EXPECT_EQ(linesCounted(c.text), c.lines);
    }
}

TEST(ScanLineEnds, StopsAtTextEnd) {
    // The LF of the CR LF lies past textEnd, so the CR ends the text alone.
    EXPECT_EQ(censusOf("A\r\n", 2).flags, NotCrlf);
    // A NUL past textEnd is not looked at.
    EXPECT_EQ(censusOf(std::string("A\r\n\0", 4), 3).flags, 0);
}

TEST(ScanLineEnds, WidthIsTheDigitsOfTheLineCount) {
    struct Case {
        int lines;
        uint8_t width;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {9999, 4}, {10000, 5}, {16384, 5}};
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "\r\n";
        EXPECT_EQ(censusOf(text).width, c.width) << c.lines << " lines";
    }
    // The most lines a full buffer can hold: one LF each.
    EXPECT_EQ(censusOf(std::string(32768, '\n')).width, 5);
}

}  // namespace
