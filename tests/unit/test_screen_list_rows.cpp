// The list rows: name fields cut with "...", group rows with their count, tree glyphs,
// row and star colours, the status row and the empty rows below the list.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/test_screen_support.h"

namespace {

using screen_test::ScreenTest;

constexpr StatusLiteral kMessage{StatusFailure, "Marker konnten nicht gespeichert werden!"};

// A name of `length` characters that shows where it was cut: "ABCDEFGHIJABC...".
std::string nameOf(unsigned length) {
    std::string name;
    for (unsigned i = 0; i < length; ++i) name += char('A' + i % 10);
    return name;
}

// `text` followed by spaces up to `width`.
std::string padded(const std::string& text, unsigned width) {
    return text + std::string(width - text.size(), ' ');
}

class ListRows : public ScreenTest {};

TEST_F(ListRows, NameFieldsShowWhatFitsAndCutTheRestWithDots) {
    // The title under test is row 1, below a first title; grouped ones are the last of
    // their open group, so their glyph is "└".
    const struct {
        bool grouped;
        const char* marks;
        unsigned length;
        unsigned shown;  // characters before "..." (all of them when not cut)
    } cases[] = {
        {false, "", 70, 63},  {false, "", 67, 63},  {false, "", 66, 66},    {false, "", 0, 0},
        {false, "!", 65, 61}, {false, "!", 64, 64}, {false, "!!!", 70, 61}, {true, "", 63, 59},
        {true, "", 62, 62},   {true, "!!", 61, 57}, {true, "!!", 60, 60},
    };
    for (const auto& c : cases) {
        host::resetMachine();
        const std::string name = nameOf(c.length);
        const std::string header = "[" + name + "]" + c.marks + "\r\nRUN\r\n";
        start("[Erster]\r\nA\r\n" + (c.grouped ? "[+Gruppe]\r\n" + header + "[-]\r\n" : header));
        if (c.grouped) setAllGroups(true);
        ASSERT_EQ(browser().visibleCount, c.grouped ? 3 : 2);
        drawTurn();
        const uint8_t row = c.grouped ? 2 : 1;
        const unsigned width = (c.grouped ? 62 : 66) - (*c.marks ? 2 : 0);
        const std::string field = c.shown < c.length ? name.substr(0, c.shown) + "..." : padded(name, width);
        const std::string expected =
            std::string("   ") + (c.grouped ? " └─ " : "") + field + (*c.marks ? " * " : " ");
        EXPECT_EQ(listRow(row), expected) << "length " << c.length << " marks '" << c.marks << "'";
    }
}

TEST_F(ListRows, CollapsedGroupCountsWidenTheTailAndNarrowTheName) {
    const std::string longName = nameOf(70);
    const struct {
        unsigned titles;
        std::string tail;
        unsigned shown;  // name characters before "..."
    } cases[] = {
        {0, " (0 Titel) ", 49}, {9, " (9 Titel) ", 49}, {10, " (10 Titel) ", 48}, {127, " (127 Titel) ", 47}};
    for (const auto& c : cases) {
        host::resetMachine();
        // With 127 titles the group is the first of the 128 entries, under the cursor.
        const bool full = c.titles == 127;
        std::string ini = full ? "" : "[Davor]\r\nA\r\n";
        ini += "[+" + longName + "]\r\n";
        for (unsigned n = 0; n < c.titles; ++n) ini += "[T" + std::to_string(n) + "]\r\nX\r\n";
        start(ini + "[-]\r\n");
        ASSERT_EQ(catalog().entryCount, c.titles + (full ? 1 : 2));
        drawTurn();
        const uint8_t row = full ? 0 : 1;
        const std::string prefix = full ? " \u25BA " : "   ";
        EXPECT_EQ(listRow(row), prefix + "[+] " + longName.substr(0, c.shown) + "..." + c.tail)
            << c.titles << " titles";
    }
}

TEST_F(ListRows, GroupRowsShowFoldSignAndTheFilteredCount) {
    start(
        "[+Spiele]\r\n[A;Action]\r\nA\r\n[B;Denkspiel]\r\nB\r\n[C;Action]\r\nC\r\n[-]\r\n[D;Action]"
        "\r\nD\r\n");
    drawTurn();
    EXPECT_EQ(listRow(0), " \u25BA [+] " + padded("Spiele", 52) + " (3 Titel) ");
    EXPECT_EQ(sharedAttribute(3, 5, 70), 0x70);

    // Under a genre filter the count follows it.
    setGenreFilter("ACTION");
    drawTurn();
    EXPECT_EQ(listRow(0), " \u25BA [+] " + padded("Spiele", 52) + " (2 Titel) ");

    setAllGroups(true);
    drawTurn();
    EXPECT_EQ(listRow(0), " \u25BA [-] " + padded("Spiele", 62) + " ");
    EXPECT_EQ(listRow(1), "    ├─ " + padded("A", 62) + " ");
    EXPECT_EQ(listRow(2), "    └─ " + padded("C", 62) + " ") << "B is filtered out";
    EXPECT_EQ(sharedAttribute(4, 5, 70), 0x1F);
}

TEST_F(ListRows, TreeGlyphGoesOnOnlyWhileTheNextRowIsOfTheSameGroup) {
    start(
        "[+G]\r\n[g1]\r\nA\r\n[g2]\r\nA\r\n[g3]\r\nA\r\n[-]\r\n[t]\r\nA\r\n"
        "[+H]\r\n[h1]\r\nA\r\n[+K]\r\n[k1]\r\nA\r\n");
    setAllGroups(true);
    drawTurn();
    // The first nine cells of each row.
    const char* const rows[] = {" \u25BA [-] G ", "    ├─ g1", "    ├─ g2", "    └─ g3", "   t     ",
                                "   [-] H ",      "    └─ h1", "   [-] K ", "    └─ k1"};
    for (uint8_t r = 0; r < 9; ++r) EXPECT_EQ(listRow(r, 9), rows[r]);
}

TEST_F(ListRows, RowColoursAndStarsByKindCommandsAndCursor) {
    start("[+G]\r\n[Mit]!\r\nA\r\n[Ohne]!!\r\n[-]\r\n[Drei]!!!\r\nA\r\n[Leer]\r\n[Start]\r\nA\r\n");
    setAllGroups(true);
    const uint8_t kStar = 5 + 68;  // the star's column: prefix, 64-cell name field, space
    const struct {
        uint8_t cursor;
        uint8_t row;
        uint8_t rowAttribute;
        uint8_t star;  // 0: no star
    } cases[] = {
        {5, 0, 0x1B, 0},    {1, 0, 0x70, 0},     // the group
        {1, 1, 0x1F, 0x1E}, {2, 1, 0x70, 0x7E},  // with command lines, mark 1
        {1, 2, 0x17, 0x1A}, {3, 2, 0x78, 0x7A},  // without command lines, mark 2
        {1, 3, 0x1F, 0x1C}, {4, 3, 0x70, 0x7C},  // mark 3
        {1, 4, 0x17, 0},    {5, 4, 0x78, 0},     // without command lines, no mark
    };
    for (const auto& c : cases) {
        putCursorAt(c.cursor);
        forceListRedraw(window());
        drawTurn();
        const uint8_t screenRow = uint8_t(3 + c.row);
        const std::string where = "cursor " + std::to_string(c.cursor) + " row " + std::to_string(c.row);
        if (c.star == 0) {
            EXPECT_EQ(sharedAttribute(screenRow, 5, 70), c.rowAttribute) << where;
            continue;
        }
        EXPECT_EQ(sharedAttribute(screenRow, 5, 68), c.rowAttribute) << where;
        EXPECT_EQ(character(screenRow, kStar), '*') << where;
        EXPECT_EQ(attribute(screenRow, kStar), c.star) << where;
        EXPECT_EQ(attribute(screenRow, kStar + 1), c.rowAttribute) << where;
        EXPECT_EQ(character(screenRow, kStar + 1), ' ') << where;
    }
    EXPECT_EQ(sharedAttribute(3 + 6, 5, 70), 0x1F) << "empty rows below the list";
    EXPECT_EQ(listRow(6), std::string(70, ' '));
    EXPECT_EQ(listRow(16), std::string(70, ' '));
}

TEST_F(ListRows, StatusMessageTakesTheWholeCursorRow) {
    start("[Eins]\r\nA\r\n[+Gruppe]\r\n[Zwei]\r\nA\r\n[-]\r\n");
    for (uint8_t cursor : {1, 2}) {  // a title, then a group
        putCursorAt(cursor);
        setStatusMessage(*program_, kMessage);
        drawTurn();
        const uint8_t row = uint8_t(2 + cursor);
        EXPECT_EQ(listRow(uint8_t(cursor - 1)),
                  " \u25BA Marker konnten nicht gespeichert werden!" + std::string(27, ' '));
        EXPECT_EQ(sharedAttribute(row, 5, 3), 0x70);
        EXPECT_EQ(sharedAttribute(row, 8, 40), 0x74);
        EXPECT_EQ(sharedAttribute(row, 48, 27), 0x70);
        EXPECT_EQ(listRow(uint8_t(2 - cursor), 7), cursor == 1 ? "   [+] " : "   Eins");
        // The next key removes the message, and the row shows its entry again.
        clearStatusMessage(*program_);
        drawTurn();
        EXPECT_EQ(listRow(uint8_t(cursor - 1), 7), cursor == 1 ? " \u25BA Eins" : " \u25BA [+] ");
    }

    constexpr StatusLiteral kLongest{StatusFailure,
                                     "Diese Meldung ist genau siebenundsechzig Zeichen lang, bis zum Ende"};
    static_assert(kLongest.bytes[1] == 67);
    setStatusMessage(*program_, kLongest);
    drawTurn();
    EXPECT_EQ(listRow(1), " \u25BA Diese Meldung ist genau siebenundsechzig Zeichen lang, bis zum Ende");
    EXPECT_EQ(sharedAttribute(4, 8, 67), 0x74);
}

TEST_F(ListRows, ControlCharactersInNamesShowAsTheirGlyphs) {
    start("[Ab]\r\nA\r\n");
    catalog().nameStore[catalog().entries[1].nameOffset + 1] = 0x07;
    drawTurn();
    EXPECT_EQ(character(3, 8), 'A');
    EXPECT_EQ(character(3, 9), 0x07);
}

}  // namespace
