// The list commands: cursor and paging, first-character search, the genre filter, opening
// and closing groups, the mark command, and the window invariants they all keep.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/browse_test_support.h"

namespace {

using browse_test::numberedTitles;
using Rows = std::vector<std::string>;
using CursorCommand = void (*)(Browser&);

// Rows count from 1 and the window shows 17 of them, topRow to topRow + 16. The expected numbers
// below follow from that: the last window of a 40-row list starts at 40 - 16 = 24.
class ListCommands : public browse_test::BrowseTest {
protected:
    // Runs `command` and checks where cursor and window end up; cursor movement alone
    // never forces a full redraw.
    void expectAfter(CursorCommand command, uint8_t cursor, uint8_t top, const std::string& what) {
        command(browser_);
        EXPECT_EQ(browser_.cursorRow, cursor) << what;
        EXPECT_EQ(browser_.topRow, top) << what;
        EXPECT_FALSE(redrawForced()) << what;
    }
    // Groups are closed after load, so tests that need grouped titles in the list call this first.
    // drawn() comes last so that a later redrawForced() tells only of the command under test.
    void openAll() {
        ran(openAllGroups(catalog(), browser_));
        drawn();
    }
    void search(char key) { firstCharacterSearch(catalog(), browser_, uint8_t(key)); }
};

// A page moves cursor and window by 17 rows, and each is limited on its own. The second PgDn takes
// the cursor from 18 to 35 but the window only from 18 to 24; the third would reach 52 and stops
// at 40. PgUp then subtracts 17 from both, giving 23 and 7.
TEST_F(ListCommands, PagingFortyRows) {
    load(numberedTitles(40));
    struct Step {
        CursorCommand command;
        const char* name;
        uint8_t cursor, top;
    };
    const Step steps[] = {
        {pageDown, "PgDn", 18, 18}, {pageDown, "PgDn", 35, 24}, {pageDown, "PgDn", 40, 24},
        {pageUp, "PgUp", 23, 7},    {pageUp, "PgUp", 6, 1},     {pageUp, "PgUp", 1, 1},
        {lastRow, "End", 40, 24},   {firstRow, "Home", 1, 1},   {firstRow, "Home", 1, 1},
    };
    int n = 0;
    for (const Step& s : steps) expectAfter(s.command, s.cursor, s.top, std::to_string(++n) + " " + s.name);

    // Set by hand to a position inside a window that the steps above do not reach: 20 - 17 gives
    // row 3, while 10 - 17 falls below 1 and is held there.
    browser_.cursorRow = 20;
    browser_.topRow = 10;
    expectAfter(pageUp, 3, 1, "PgUp from 20/10 hits both limits");
}

TEST_F(ListCommands, UpAndDownScrollByOneAndStopAtTheEnds) {
    load(numberedTitles(40));
    expectAfter(cursorUp, 1, 1, "Up on row 1");
    // Sixteen steps bring the cursor to row 17, the last one shown while the window starts at 1,
    // so only the next step has to scroll.
    for (int i = 0; i < 16; ++i) cursorDown(browser_);
    expectAfter(cursorDown, 18, 2, "Down off the window's last row");
    expectAfter(lastRow, 40, 24, "End");
    expectAfter(cursorDown, 40, 24, "Down on the last row");
    // From row 40 these end on 24, which is also the window's first row, so the next Up must move
    // both.
    for (int i = 0; i < 16; ++i) cursorUp(browser_);
    expectAfter(cursorUp, 23, 23, "Up off the window's first row");
}

TEST_F(ListCommands, ListsThatFitTheWindowDoNotPage) {
    // 17 is the longest list that fits the window, so it tests the limit itself. Paging leaves the
    // cursor on row 3 instead of sending it to an end of the list, but End still moves it.
    for (unsigned count : {17u, 5u}) {
        load(numberedTitles(count));
        browser_.cursorRow = 3;
        expectAfter(pageDown, 3, 1, "PgDn");
        expectAfter(pageUp, 3, 1, "PgUp");
        expectAfter(lastRow, uint8_t(count), 1, "End");
    }
}

// Each search begins on the row after the cursor, which stands on row 1 after load. That is why
// Simcity comes before sonic, and sonic is reached only by wrapping from row 3. Upper and lower
// case count as the same letter.
TEST_F(ListCommands, SearchGoesOnFromTheCursorAndWraps) {
    load("[sonic]\r\n[Simcity]\r\n[Space]\r\n");
    for (uint8_t expected : {2, 3, 1, 2}) {
        search('S');
        EXPECT_EQ(browser_.cursorRow, expected);
    }
}

TEST_F(ListCommands, SearchFindsOnlyNamesBeginningWithThatDigitOrPlainLetter) {
    // The empty name is stored where "Ufo" begins: its "first byte" must not count.
    load(
        "[ Urban]\r\n[]\r\n[Ufo]\r\n[\xC3\x9C"
        "ber]\r\n[\xC3\xBC"
        "ber]\r\n[7th Guest]\r\n");
    // Names are held in the DOS code page, where the two umlauts are 9Ah and 81h, so neither
    // counts as a plain U. The list is asserted first because the searches below mean nothing if a
    // row is missing or out of order.
    ASSERT_EQ(rows(), (Rows{" Urban", "", "Ufo",
                            "\x9A"
                            "ber",
                            "\x81"
                            "ber",
                            "7th Guest"}));
    search('U');
    EXPECT_EQ(cursorName(), "Ufo");
    // The search goes once round the list and tries the cursor's own row last, so a single match
    // keeps the cursor where it is.
    search('U');
    EXPECT_EQ(cursorName(), "Ufo") << "only the cursor's own row matches";
    search('7');
    EXPECT_EQ(cursorName(), "7th Guest");
    search('X');
    EXPECT_EQ(cursorName(), "7th Guest") << "no match";
    EXPECT_FALSE(redrawForced());
}

// The match is row 31 of 40. The window scrolls just far enough to show it at the bottom: 31 - 16
// = 15.
TEST_F(ListCommands, SearchScrollsTheWindowToTheMatch) {
    load(numberedTitles(30, "A") + "[Zork]\r\n" + numberedTitles(9, "B"));
    search('Z');
    EXPECT_EQ(browser_.cursorRow, 31);
    EXPECT_EQ(browser_.topRow, 15);
}

TEST_F(ListCommands, TabWithoutASecondGenreDoesNothing) {
    // In the second text Jump and jump differ only in case and count as one genre, so there is
    // still nothing to switch to.
    for (const char* ini : {"[A]\r\n[B]\r\n", "[A;Jump]\r\n[B]\r\n[C;jump]\r\n"}) {
        load(ini);
        // Away from row 1, so that a command which resets the cursor would be noticed.
        browser_.cursorRow = 2;
        drawn();
        ran(nextGenreFilter(catalog(), browser_));
        EXPECT_EQ(browser_.genreFilter, 0) << ini;
        EXPECT_EQ(browser_.cursorRow, 2) << ini;
        EXPECT_FALSE(redrawForced()) << ini;
    }
}

// Genres are numbered in the order in which they first appear: X 1, Y 2, Z 3. E has no genre and
// is listed only under filter 0, which comes again after the last genre.
TEST_F(ListCommands, TabCyclesThroughEveryGenreAndBackToAll) {
    load("[A;X]\r\n[B;Y]\r\n[C;Z]\r\n[D;Y]\r\n[E]\r\n");
    struct Step {
        uint8_t filter;
        Rows rows;
    };
    const Step steps[] = {
        {1, {"A"}},
        {2, {"B", "D"}},
        {3, {"C"}},
        {0, {"A", "B", "C", "D", "E"}},
    };
    for (const Step& s : steps) {
        ran(nextGenreFilter(catalog(), browser_));
        EXPECT_EQ(browser_.genreFilter, s.filter);
        EXPECT_EQ(rows(), s.rows) << int{s.filter};
        EXPECT_EQ(browser_.matchingTitleCount, s.filter == 0 ? 5 : s.rows.size()) << int{s.filter};
        EXPECT_TRUE(redrawForced());
        // Clears the forced redraw, so that each step has to ask for its own.
        drawn();
    }
}

// Genres X 1, Y 2, Z 3; every group open. The lists by filter:
// 0: A G G1 G2 B C D   1: A G G2 D   2: G G1 C   3: B
TEST_F(ListCommands, TabKeepsTheCursorOnItsEntryOrItsHeaderOrItsRowNumber) {
    const std::string ini = "[A;X]\r\n[+G]\r\n[G1;Y]\r\n[G2;X]\r\n[-]\r\n[B;Z]\r\n[C;Y]\r\n[D;X]\r\n";
    struct Case {
        // The filter before Tab is pressed; the results belong to the next one, with 3 going back
        // to 0.
        uint8_t filter;
        const char* cursorOn;
        const char* after;
        uint8_t row;
        const char* why;
    };
    // The last three cases lose both the entry and any header to go to. A on row 1 becomes G on
    // row 1; D on row 4 meets a list of three and lands on C; G1 on row 2 meets a list holding
    // only B and lands on row 1.
    const Case cases[] = {
        {0, "D", "D", 4, "still shown: it follows the entry"},
        {3, "B", "B", 5, "back to all genres"},
        {0, "G1", "G", 2, "hidden: its header is shown"},
        {1, "A", "G", 1, "hidden title outside groups: the row number stays"},
        {1, "D", "C", 3, "row number beyond the shorter list: the last row"},
        {2, "G1", "B", 1, "hidden together with its header: the row number, clamped"},
    };
    for (const Case& c : cases) {
        load(ini);
        openAll();
        // The filter is set directly, so the visible list has to be rebuilt before the cursor is
        // put on an entry of it.
        browser_.genreFilter = c.filter;
        buildVisibleList(catalog(), browser_);
        putCursorOn(c.cursorOn);
        ran(nextGenreFilter(catalog(), browser_));
        EXPECT_EQ(cursorName(), c.after) << c.why;
        EXPECT_EQ(browser_.cursorRow, c.row) << c.why;
        EXPECT_TRUE(redrawForced()) << c.why;
    }
}

TEST_F(ListCommands, PlusAndMinusKeepTheCursorOnItsEntryOrItsHeader) {
    const std::string ini = "[A]\r\n[+G]\r\n[G1]\r\n[G2]\r\n[-]\r\n[+H]\r\n[H1]\r\n[-]\r\n[B]\r\n";
    const Rows collapsed{"A", "G", "H", "B"};
    const Rows open{"A", "G", "G1", "G2", "H", "H1", "B"};
    struct Case {
        bool plus;
        const char* cursorOn;
        const char* after;
        uint8_t row;
    };
    // B moves from row 4 to 7 when the three grouped titles appear, and back from 7 to 4 when they
    // go. H1 on row 6 disappears, so the cursor goes to its header H, by then on row 3.
    const Case cases[] = {
        {true, "B", "B", 7},
        {true, "G", "G", 2},  // + follows the entry wherever it moves
        {false, "H1", "H", 3},
        {false, "B", "B", 4},  // - puts a hidden title's header under it
    };
    for (const Case& c : cases) {
        load(ini);
        if (!c.plus) openAll();
        putCursorOn(c.cursorOn);
        ran((c.plus ? openAllGroups : closeAllGroups)(catalog(), browser_));
        EXPECT_EQ(rows(), c.plus ? open : collapsed) << c.cursorOn;
        EXPECT_EQ(cursorName(), c.after) << c.cursorOn;
        EXPECT_EQ(browser_.cursorRow, c.row) << c.cursorOn;
        EXPECT_TRUE(redrawForced()) << c.cursorOn;
    }
}

TEST_F(ListCommands, PlusAndMinusWithoutGroupsDoNothing) {
    load("[A]\r\n[B]\r\n");
    for (auto command : {openAllGroups, closeAllGroups}) {
        ran(command(catalog(), browser_));
        EXPECT_EQ(rows(), (Rows{"A", "B"}));
        EXPECT_FALSE(redrawForced());
    }
}

// Left works in two stages: from a grouped title it only moves to the header, and from an open
// header it closes the group. A full redraw is expected just where the list of rows changes, not
// for the move to the header.
TEST_F(ListCommands, LeftAndRightOnTitlesAndGroups) {
    const std::string ini = "[A]\r\n[+G]\r\n[G1]\r\n[G2]\r\n[-]\r\n[B]\r\n";
    const Rows collapsed{"A", "G", "B"};
    const Rows open{"A", "G", "G1", "G2", "B"};
    using GroupCommand = bool (*)(Catalog&, Browser&);
    struct Case {
        const char* what;
        bool groupOpen;
        const char* cursorOn;
        GroupCommand command;
        Rows rows;
        const char* after;
        bool redraw;
    };
    const Case cases[] = {
        {"Left on a grouped title goes to the header", true, "G2", closeGroupOrGoToHeader, open, "G", false},
        {"Left on an open header closes it", true, "G", closeGroupOrGoToHeader, collapsed, "G", true},
        {"Right on a collapsed header opens it", false, "G", openGroup, open, "G", true},
        {"Left on a collapsed header", false, "G", closeGroupOrGoToHeader, collapsed, "G", false},
        {"Right on an open header", true, "G", openGroup, open, "G", false},
        {"Right on a grouped title", true, "G1", openGroup, open, "G1", false},
        {"Left on a title", true, "B", closeGroupOrGoToHeader, open, "B", false},
        {"Right on a title", false, "A", openGroup, collapsed, "A", false},
    };
    for (const Case& c : cases) {
        load(ini);
        if (c.groupOpen) openAll();
        putCursorOn(c.cursorOn);
        ran(c.command(catalog(), browser_));
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_EQ(cursorName(), c.after) << c.what;
        EXPECT_EQ(redrawForced(), c.redraw) << c.what;
    }
}

// The open list has 30 + 1 + 10 = 41 rows, so End puts the window at 25. The header on row 31 is
// inside that window and the first Left scrolls nothing. The second leaves 31 rows, whose last
// window starts at 15, so keeping 25 would show empty rows below the list.
TEST_F(ListCommands, ClosingAGroupAtTheEndPullsTheWindowBack) {
    load(numberedTitles(30) + "[+Gruppe]\r\n" + numberedTitles(10, "G") + "[-]\r\n");
    openAll();
    lastRow(browser_);
    ASSERT_EQ(browser_.visibleCount, 41);
    ASSERT_EQ(browser_.topRow, 25);
    ran(closeGroupOrGoToHeader(catalog(), browser_));
    EXPECT_EQ(cursorName(), "Gruppe");
    EXPECT_EQ(browser_.topRow, 25);
    ran(closeGroupOrGoToHeader(catalog(), browser_));
    EXPECT_EQ(browser_.visibleCount, 31);
    EXPECT_EQ(browser_.cursorRow, 31);
    EXPECT_EQ(browser_.topRow, 15) << "the window still ends at the last row";
}

TEST_F(ListCommands, MarkOnAGroupDoesNothing) {
    load("[+G]\r\n[G1]\r\n[-]\r\n");
    mark();
    EXPECT_EQ(catalog().markerLevels[1], 0);
    EXPECT_FALSE(redrawForced());
    EXPECT_FALSE(isPending(message_));
}

TEST_F(ListCommands, MarkCyclesThroughThreeLevelsSavingEachAtOnce) {
    const std::string ini = "[+G]\r\n[A]\r\nA.EXE\r\n[-]\r\n";
    // File and catalogue start from the same text, so the comparison in the loop can differ only
    // by the marks.
    host_test::writeFile("TESSARIX.INI", ini);
    load(ini);
    openAll();
    putCursorOn("A");
    // The level is the number of exclamation marks behind the header. After 3 it returns to 0, and
    // the file must then equal the original text again.
    for (MarkerLevel level : {1, 2, 3, 0}) {
        mark();
        EXPECT_EQ(catalog().markerLevels[entryNamed("A")], level);
        EXPECT_EQ(host_test::readFile("TESSARIX.INI"),
                  "[+G]\r\n[A]" + std::string(level, '!') + "\r\nA.EXE\r\n[-]\r\n");
        EXPECT_FALSE(isPending(message_));
        EXPECT_TRUE(redrawForced());
        drawn();
    }
}

// A catalogue cut at 32 KB is never saved, so every change of a mark is undone.
TEST_F(ListCommands, MarkIsUndoneWhenTheSaveIsRefused) {
    // The starting levels 0, 2 and 3 would change to 1, 3 and 0. The last one matters most:
    // undoing it must bring back 3, which taking one off the new level would not do.
    for (const char* header : {"[A]", "[A]!!", "[A]!!!"}) {
        load(std::string(header) + "\r\nA.EXE\r\n");
        const MarkerLevel before = catalog().markerLevels[1];
        // Set by hand, since a text this short is far from the limit.
        catalog().iniTooLarge = true;
        mark();
        EXPECT_EQ(catalog().markerLevels[1], before) << header;
        EXPECT_TRUE(redrawForced()) << header;
        ASSERT_TRUE(isPending(message_)) << header;
        EXPECT_EQ(statusKind(message_), StatusFailure) << header;
        const CountedString text = statusText(message_);
        // The text is in the DOS code page. The literal is split after E1h because a hex escape
        // takes in every hex digit that follows, and the "e" of "er" is one.
        EXPECT_EQ(std::string(countedText(text), countedText(text) + countedLength(text)),
                  "INI gr\x94\xE1"
                  "er als 32 KB - Marker werden nicht gespeichert!");
        // The test never creates either file, so finding one would mean that the save had started
        // writing before it was refused.
        EXPECT_FALSE(host_test::fileExists("TESSARIX.TMP")) << header;
        EXPECT_FALSE(host_test::fileExists("TESSARIX.INI")) << header;
    }
}

// Any sequence of commands keeps 1 <= topRow <= cursorRow <= topRow + 16,
// cursorRow <= visibleCount and topRow <= max(visibleCount - 16, 1).
TEST_F(ListCommands, EveryCommandKeepsTheWindowInvariants) {
    // With all groups open the list has 12 + 3 * 11 + 12 = 57 rows. Filtered to one genre it has
    // at most 11: header, nine titles and the Solo title. The random commands therefore move
    // between lists longer and shorter than the window.
    std::string ini = numberedTitles(12, "A");
    for (const char* genre : {"X", "Y", "Z"}) {
        ini += std::string("[+Gruppe ") + genre + "]\r\n";
        for (int n = 0; n < 9; ++n)
            ini += "[" + std::string(genre) + std::to_string(n) + ";" + genre + "]\r\n";
        ini += "[-]\r\n[Solo " + std::string(genre) + ";" + genre + "]\r\n";
    }
    ini += numberedTitles(12, "B");
    load(ini);
    const std::vector<std::function<void()>> commands = {
        [&] { cursorUp(browser_); },
        [&] { cursorDown(browser_); },
        [&] { firstRow(browser_); },
        [&] { lastRow(browser_); },
        [&] { pageUp(browser_); },
        [&] { pageDown(browser_); },
        [&] { search('X'); },
        [&] { search('B'); },
        [&] { ran(nextGenreFilter(catalog(), browser_)); },
        [&] { ran(openAllGroups(catalog(), browser_)); },
        [&] { ran(closeAllGroups(catalog(), browser_)); },
        [&] { ran(openGroup(catalog(), browser_)); },
        [&] { ran(closeGroupOrGoToHeader(catalog(), browser_)); },
    };
    // The fixed seed makes every run take the same path, so a failing step number can be
    // reproduced. The generator's output is laid down by the standard, and taking the remainder
    // keeps the choice independent of the library's distributions.
    std::mt19937 random(1234);
    for (int step = 0; step < 5000; ++step) {
        const size_t which = random() % commands.size();
        commands[which]();
        const Browser& b = browser_;
        // 57 rows give a limit of 41. For 16 rows or fewer the subtraction would give 0 or wrap
        // around, so the limit is 1 there.
        const unsigned topLimit = b.visibleCount > 16 ? b.visibleCount - 16u : 1u;
        // An empty list would leave no valid cursor row. Every filter has titles of its own here,
        // so at least one row must remain.
        ASSERT_GE(b.visibleCount, 1) << "step " << step;
        // Stops at the first broken step, because later commands would start from a state that
        // none of them promises to repair.
        ASSERT_TRUE(1 <= b.topRow && b.topRow <= b.cursorRow && b.cursorRow <= b.topRow + 16 &&
                    b.cursorRow <= b.visibleCount && b.topRow <= topLimit)
            << "step " << step << " command " << which << ": cursor " << int{b.cursorRow} << " top "
            << int{b.topRow} << " of " << int{b.visibleCount};
    }
}

}  // namespace
