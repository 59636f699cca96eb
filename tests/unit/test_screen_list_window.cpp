// What a turn redraws in the list window (checked by poisoning cells), and the scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/test_screen_support.h"

namespace {

using screen_test::numberedTitles;
using screen_test::ScreenTest;

// Finds out which cells a drawList call writes: the window is filled with null characters on
// attribute 0, the list is drawn once, and whatever still holds that pair was left alone. The
// redraw steps run one after another on a single started program, so the rows expected of a step
// depend on the cursor and top row of the step before it and the steps cannot be reordered. The
// scroll bar cases are independent and start the program anew on a reset machine.
class ListWindow : public ScreenTest {
protected:
    // Marks every cell of the list rows, the scroll bar and the footer as stale.
    static void poison() {
        for (uint8_t row = 3; row <= 20; ++row)
            for (uint8_t column = 4; column <= 75; ++column) putCell(row, column, 0x00, 0x00);
    }
    static bool poisoned(uint8_t row, uint8_t column) {
        const host::Cell cell = host::cell(row, column);
        return cell.character == 0x00 && cell.attribute == 0x00;
    }
    // The list rows (0..16) that were written whole since poison(); a row written only
    // in part fails the test.
    static std::vector<int> redrawnRows() {
        std::vector<int> rows;
        for (uint8_t r = 0; r < kListRows; ++r) {
            unsigned stale = 0;
            // Column 75 stays out of the count: the scroll bar there is written every turn and
            // would make an untouched row look drawn in part.
            for (uint8_t column = 5; column <= 74; ++column) stale += poisoned(uint8_t(3 + r), column);
            if (stale == 0) rows.push_back(r);
            EXPECT_TRUE(stale == 0 || stale == 70) << "row " << int{r} << " drawn in part";
        }
        return rows;
    }
    // The scroll bar's 17 cells as text and as attributes ("F" for 1Fh, "7" for 17h).
    static std::string scrollBar() {
        std::string glyphs;
        for (uint8_t row = 3; row <= 19; ++row) glyphs += host::rowText(row, 75, 1);
        return glyphs;
    }
    static std::string scrollBarColours() {
        // Any other attribute gives '?', which no expected string contains, so a wrong colour
        // fails and shows its place.
        std::string colours;
        for (uint8_t row = 3; row <= 19; ++row)
            colours += attribute(row, 75) == 0x1F ? 'F' : attribute(row, 75) == 0x17 ? '7' : '?';
        return colours;
    }
};

TEST_F(ListWindow, RedrawsOnlyWhatTheLastCommandCanHaveChanged) {
    start(numberedTitles(40));
    // This first draw records cursor 1 and top row 1, the state the first step is compared with.
    drawTurn();
    const struct {
        const char* what;
        uint8_t cursor, top;
        bool force;
        // Row numbers are cursor minus top row: going from cursor 9 to 3 under top row 1 rewrites
        // row 8, which loses the cursor, and row 2, which gets it.
        std::vector<int> rows;
    } steps[] = {
        {"nothing changed", 1, 1, false, {}},
        {"one row down", 2, 1, false, {0, 1}},
        {"a jump inside the window", 9, 1, false, {1, 8}},
        {"back up", 3, 1, false, {2, 8}},
        {"the window scrolls", 18, 2, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"a forced redraw", 18, 2, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"to the window's top row", 2, 2, false, {0, 16}},
    };
    for (const auto& step : steps) {
        poison();
        browser().cursorRow = step.cursor;
        browser().topRow = step.top;
        if (step.force) forceListRedraw(window());
        drawList(catalog(), browser(), program_->status, window());
        EXPECT_EQ(redrawnRows(), step.rows) << step.what;
        EXPECT_EQ(window().lastDrawnCursor, step.cursor);
        EXPECT_EQ(window().lastDrawnTop, step.top);
        // The scroll bar and the footer are written every turn.
        for (uint8_t row = 3; row <= 19; ++row) EXPECT_FALSE(poisoned(row, 75)) << step.what;
        for (uint8_t column = 4; column <= 75; ++column) EXPECT_FALSE(poisoned(20, column)) << step.what;
    }
    // The last step left top row 2, so row 0 is entry 2 with the cursor and row 16 is entry 18
    // without it.
    EXPECT_EQ(listRow(0, 6), " \u25BA T02");
    EXPECT_EQ(listRow(16, 6), "   T18");
}

// The expected thumbs fit 17 * 17 / titles cells, rounded down, and a start at (top - 1) * (17 -
// thumb) / (titles - 17). With 40 titles from 12 that is 289 / 40 = 7 cells after 11 * 10 / 23 = 4
// track cells. Up to 17 titles there is nothing to scroll and a plain line is drawn.
TEST_F(ListWindow, ScrollBarThumbShowsTheWindowInTheList) {
    const std::string bar = "│", thumb = "█", track = "░";
    auto cells = [](const std::string& glyph, unsigned count) {
        std::string text;
        while (count-- > 0) text += glyph;
        return text;
    };
    const struct {
        unsigned titles;
        uint8_t top;
        std::string glyphs;
        std::string colours;
    } cases[] = {
        {17, 1, cells(bar, 17), "FFFFFFFFFFFFFFFFF"},
        {18, 1, cells(thumb, 16) + track, "FFFFFFFFFFFFFFFF7"},
        {18, 2, track + cells(thumb, 16), "7FFFFFFFFFFFFFFFF"},
        {40, 12, cells(track, 4) + cells(thumb, 7) + cells(track, 6), "7777FFFFFFF777777"},
        {40, 24, cells(track, 10) + cells(thumb, 7), "7777777777FFFFFFF"},
        {128, 1, cells(thumb, 2) + cells(track, 15), "FF777777777777777"},
        {128, 111, cells(track, 14) + cells(thumb, 2) + track, "77777777777777FF7"},
        {128, 112, cells(track, 15) + cells(thumb, 2), "777777777777777FF"},
    };
    for (const auto& c : cases) {
        host::resetMachine();
        start(numberedTitles(c.titles));
        browser().topRow = c.top;
        // The cursor goes along so that it lies inside the window being shown.
        browser().cursorRow = c.top;
        drawTurn();
        EXPECT_EQ(scrollBar(), c.glyphs) << c.titles << " titles from " << int{c.top};
        EXPECT_EQ(scrollBarColours(), c.colours) << c.titles << " titles from " << int{c.top};
    }
}

}  // namespace
