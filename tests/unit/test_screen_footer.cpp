// The footer: the bottom border with the genre label and the title count.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/test_screen_support.h"

namespace {

using screen_test::numberedTitles;
using screen_test::ScreenTest;

// Row 20 from column 4 to 75: the border with `labels` ("[...]" texts) at their columns.
std::string footer(std::initializer_list<std::pair<unsigned, std::string>> labels) {
    // One element per screen cell, 1 + 70 + 1 = 72, so a label can be placed by column; in UTF-8
    // each border glyph takes several bytes. Labels must be ASCII and end by column 75, since
    // nothing checks the range.
    std::u32string cells = U"└" + std::u32string(70, U'─') + U"┘";
    for (const auto& [column, text] : labels)
        for (size_t i = 0; i < text.size(); ++i) cells[column - 4 + i] = char32_t(text[i]);
    std::string utf8;
    for (char32_t c : cells) utf8 += host::utf8Of(c);
    return utf8;
}

// Running letters show where a name was cut: 43 characters end in Q, 44 in R, and the first 40 in
// N. They are capitals because the footer shows genres in capitals.
std::string genreOf(unsigned length) {
    std::string name;
    for (unsigned i = 0; i < length; ++i) name += char('A' + i % 26);
    return name;
}

class Footer : public ScreenTest {
protected:
    std::string footerRow() { return host::rowText(20, 4, 72); }
};

TEST_F(Footer, GenreAndCountLabels) {
    // Named variables, because the `filter` pointers below point into them and must stay valid
    // through the loop.
    const std::string genre43 = genreOf(43), genre44 = genreOf(44);
    // The count label ends at column 73 whatever its length: 11 characters start at 63, 15 at 59.
    // A genre label holds up to 43 characters; a longer one is cut to 40 plus "...", which is 43
    // again.
    const struct {
        const char* what;
        std::string ini;
        const char* filter;  // genre to filter by; nullptr for all
        std::string expected;
    } cases[] = {
        {"no genres", "[A]\r\nA\r\n[B]\r\nB\r\n", nullptr, footer({{63, "[2/2 TITEL]"}})},
        {"one genre every title has", "[A;Action]\r\nA\r\n[B;action]\r\nB\r\n", nullptr,
         footer({{8, "[ACTION]"}, {63, "[2/2 TITEL]"}})},
        {"one genre, a title without", "[A;Action]\r\nA\r\n[B]\r\nB\r\n", nullptr,
         footer({{8, "[ALLE GENRES]"}, {63, "[2/2 TITEL]"}})},
        {"two genres", "[A;Action]\r\nA\r\n[B;Denkspiel]\r\nB\r\n[C;Action]\r\n", nullptr,
         footer({{8, "[ALLE GENRES]"}, {63, "[3/3 TITEL]"}})},
        {"filtered", "[A;Action]\r\nA\r\n[B;Denkspiel]\r\nB\r\n[C;Action]\r\n", "ACTION",
         footer({{8, "[ACTION]"}, {63, "[2/3 TITEL]"}})},
        {"a 43-character genre", "[A;" + genre43 + "]\r\n[B;X]\r\n", genre43.c_str(),
         footer({{8, "[" + genre43 + "]"}, {63, "[1/2 TITEL]"}})},
        {"a 44-character genre", "[A;" + genre44 + "]\r\n[B;X]\r\n", genre44.c_str(),
         footer({{8, "[" + genre44.substr(0, 40) + "...]"}, {63, "[1/2 TITEL]"}})},
        {"128 titles", numberedTitles(128), nullptr, footer({{59, "[128/128 TITEL]"}})},
        {"10 of 100",
         numberedTitles(90) + "[X1;Y]\r\n[X2;Y]\r\n[X3;Y]\r\n[X4;Y]\r\n[X5;Y]\r\n[X6;Y]\r\n"
                              "[X7;Y]\r\n[X8;Y]\r\n[X9;Y]\r\n[X10;Y]\r\n",
         "Y", footer({{8, "[Y]"}, {60, "[10/100 TITEL]"}})},
    };
    for (const auto& c : cases) {
        host::resetMachine();
        start(c.ini);
        // Set after start(), which loads the titles, and before the turn that draws the footer.
        if (c.filter != nullptr) setGenreFilter(c.filter);
        drawTurn();
        EXPECT_EQ(footerRow(), c.expected) << c.what;
    }
}

TEST_F(Footer, BracketsInFrameColourTextDimmed) {
    start("[A;Action]\r\nA\r\n[B]\r\nB\r\n");
    drawTurn();
    EXPECT_EQ(sharedAttribute(20, 4, 4), 0x1F);
    EXPECT_EQ(attribute(20, 8), 0x1F);
    // "[" is at column 8, the 11 letters take 9 to 19, and "]" at 20 has the frame colour again.
    EXPECT_EQ(sharedAttribute(20, 9, 11), 0x17);  // ALLE GENRES
    EXPECT_EQ(sharedAttribute(20, 20, 43), 0x1F);
    EXPECT_EQ(sharedAttribute(20, 64, 9), 0x17);  // 2/2 TITEL
    EXPECT_EQ(sharedAttribute(20, 73, 3), 0x1F);
}

TEST_F(Footer, AShorterLabelLeavesNothingOfALongerOne) {
    // Its label takes columns 8 to 52 and "[X]" only 8 to 10, so the second turn has to draw the
    // border again from 11 to 52. The machine is not reset in between, and the count label stays
    // the same.
    const std::string longGenre = genreOf(44);
    start("[A;" + longGenre + "]\r\nA\r\n[B;X]\r\nB\r\n" + numberedTitles(98));
    setGenreFilter(longGenre);
    drawTurn();
    EXPECT_EQ(footerRow(), footer({{8, "[" + longGenre.substr(0, 40) + "...]"}, {61, "[1/100 TITEL]"}}));
    setGenreFilter("X");
    drawTurn();
    EXPECT_EQ(footerRow(), footer({{8, "[X]"}, {61, "[1/100 TITEL]"}}));
}

}  // namespace
