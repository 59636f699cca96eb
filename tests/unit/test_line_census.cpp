// Unit tests of the census of the INI text: its line-end flags and its line count.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/catalog.h"
#include "catalog/line_census.h"

namespace {

// The census of `text`, of which the first `textEnd` bytes are the text.
TextCensus censusOf(const std::string& text, size_t textEnd = std::string::npos) {
    auto buffer = std::make_unique<uint8_t[]>(kIniBufferSize);
    std::copy(text.begin(), text.end(), buffer.get());
    return takeCensus(buffer.get(), uint16_t(textEnd == std::string::npos ? text.size() : textEnd));
}

int linesCounted(const std::string& text) { return censusOf(text).lines; }

TEST(TakeCensus, FlagsAndLineCount) {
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
        {"Ctrl-Z inside is content",
         "A\x1a"
         "B\r\n",
         0, 1},
        {"everything", std::string("\0\n", 2) + "x", HasNul | NotCrlf | NoFinalNewline, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(censusOf(c.text).flags, c.flags);
        EXPECT_EQ(linesCounted(c.text), c.lines);
    }
}

TEST(TakeCensus, StopsAtTextEnd) {
    // The LF of the CR LF lies past textEnd, so the CR ends the text alone.
    EXPECT_EQ(censusOf("A\r\n", 2).flags, NotCrlf);
    // A NUL past textEnd is not looked at.
    EXPECT_EQ(censusOf(std::string("A\r\n\0", 4), 3).flags, 0);
    // Nor is the LF after a text that ends with a whole word of plain bytes.
    for (const char* text : {"ABCD\n", "ABCDEFGH\n", "\r\nABCDEFGH\n"}) {
        SCOPED_TRACE(text);
        const TextCensus census = censusOf(text, std::string(text).size() - 1);
        EXPECT_EQ(census.flags, NoFinalNewline);
        EXPECT_EQ(census.lines, std::string(text).size() > 10 ? 2 : 1);
    }
}

TEST(TakeCensus, CountsUpToAFullBufferOfLines) {
    for (int lines : {0, 9, 10, 99, 100, 9999, 10000, 16384}) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "\r\n";
        EXPECT_EQ(censusOf(text).lines, lines);
    }
    // The most lines a full buffer can hold: one LF each.
    EXPECT_EQ(censusOf(std::string(32768, '\n')).lines, 32768);
}

TEST(TakeCensus, PassesOverUtf8WithoutMissingALineEnd) {
    struct Case {
        const char* what;
        std::string text;
        uint8_t flags;
        uint16_t lines;
    } cases[] = {
        {"umlauts", "[\xC3\xA4]\r\n\xE2\x94\x80\r\n", 0, 2},
        {"a cut sequence before CR LF", "\xC3\r\nA\r\n", NotUtf8, 2},
        {"a lead byte before a lone LF", "\xE2\x94\nA\r\n", NotUtf8 | NotCrlf, 2},
        {"NUL after a fault", std::string("\xFF\0\r\n", 4), NotUtf8 | HasNul, 1},
        {"a cut sequence at the end", "A\r\n\xF0\x9F", NotUtf8 | NoFinalNewline, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextCensus census = censusOf(c.text);
        EXPECT_EQ(census.flags, c.flags);
        EXPECT_EQ(census.lines, c.lines);
    }
}

}  // namespace
