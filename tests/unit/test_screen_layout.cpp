// The main screen around the list: background, frame, shadow, INI indicator and key-bar
// text; frame titles; the info box; and the screen coming back whole after F1.
#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "tests/unit/test_screen_support.h"

namespace {

using screen_test::ScreenTest;

// Takes a string because the glyphs are several bytes long in UTF-8.
std::string repeat(const std::string& glyph, unsigned count) {
    std::string text;
    for (unsigned i = 0; i < count; ++i) text += glyph;
    return text;
}

const std::string kTwoTitles = "[Doom;Action]\r\nDOOM.EXE\r\n[Lemmings;Denkspiel]\r\nLEM.EXE\r\n";

class MainScreen : public ScreenTest {};

TEST_F(MainScreen, FrameShadowAndBackgroundTakeTheirCells) {
    start(kTwoTitles);
    const std::string shade4 = repeat("░", 4);
    for (uint8_t row : {0, 1, 22}) {
        EXPECT_EQ(host::rowText(row), repeat("░", 80)) << int{row};
        EXPECT_EQ(sharedAttribute(row, 0, 80), 0x78) << int{row};
    }
    // The 24 cells of the title are centred in the 72 of the frame: 24 on each side, the corner
    // included. The indicator then takes 5 of the border cells on the right, leaving 17 before it
    // and 1 behind.
    EXPECT_EQ(host::rowText(2), shade4 + "┌" + repeat("─", 23) + "[ DOS GAMES COLLECTION ]" +
                                    repeat("─", 17) + "[INI]─┐" + shade4);
    // Leaves out the last 7 cells, "[INI]─┐", because the indicator letters have a colour of their
    // own.
    EXPECT_EQ(sharedAttribute(2, 4, 72 - 7), 0x1F);
    for (uint8_t row = 3; row <= 19; ++row) {
        EXPECT_EQ(host::rowText(row), shade4 + "│" + std::string(70, ' ') + "│" + shade4) << int{row};
        EXPECT_EQ(sharedAttribute(row, 4, 72), 0x1F) << int{row};
    }
    EXPECT_EQ(host::rowText(20), shade4 + "└" + repeat("─", 70) + "┘" + shade4);
    EXPECT_EQ(host::rowText(21), repeat("░", 80));

    // The shadow: two columns right of rows 3..20, and row 21 from column 6 to 77.
    EXPECT_EQ(sharedAttribute(2, 76, 4), 0x78);
    // The shadow starts one row below the top of the frame. It changes only the attribute; the
    // glyphs under it stay, as the row texts above show.
    for (uint8_t row = 3; row <= 20; ++row) {
        EXPECT_EQ(sharedAttribute(row, 76, 2), 0x08) << int{row};
        EXPECT_EQ(sharedAttribute(row, 78, 2), 0x78) << int{row};
    }
    EXPECT_EQ(sharedAttribute(21, 0, 6), 0x78);
    // As wide as the frame, but shifted two columns to the right.
    EXPECT_EQ(sharedAttribute(21, 6, 72), 0x08);
    EXPECT_EQ(sharedAttribute(21, 78, 2), 0x78);
}

TEST_F(MainScreen, KeyBarTextWithItsArrowCells) {
    start(kTwoTitles);
    EXPECT_EQ(host::rowText(23),
              " ENTER=STARTEN SPACE=MARKER TAB=GENRE 0-9/A-Z=SUCHEN +-/←→=(ALLE) ORDNER AUF/ZU ");
    EXPECT_EQ(host::rowText(24),
              " ↑↓=NAVIGATION BILD↑↓=SEITE AUF/AB POS1/ENDE=SPRUNG F1=INFO F10=DOS ESC=BEENDEN ");
    const struct {
        uint8_t row, column, character;
    } arrows[] = {{23, 56, 0x1B}, {23, 57, 0x1A}, {24, 1, 0x18},
                  {24, 2, 0x19},  {24, 19, 0x18}, {24, 20, 0x19}};
    // Compares the raw cell values, which as characters are control codes: 0x1B is also Escape.
    // They have to arrive in the cells as glyphs and not act as controls.
    for (const auto& arrow : arrows)
        EXPECT_EQ(character(arrow.row, arrow.column), arrow.character) << int{arrow.column};
    EXPECT_EQ(sharedAttribute(23, 0, 80), 0x78) << "drawScreen leaves every label dim";
    EXPECT_EQ(sharedAttribute(24, 0, 80), 0x78);
}

TEST_F(MainScreen, IndicatorLettersShowTheIniStatus) {
    const struct {
        const char* ini;
        IniStatus status;
        uint8_t letters;
    } cases[] = {
        {"[]\r\n[Doom]\r\nDOOM.EXE\r\n", Problems, 0x1C},
        {"[Doom]\r\nDOOM.EXE\r\n", Clean, 0x1A},
        {"[Doom]\r\nDOOM.EXE\r\n[Doom]\r\nDOOM2.EXE\r\n", CleanWithDuplicates, 0x1E},
    };
    for (const auto& c : cases) {
        host::resetMachine();
        start(c.ini);
        // Settles first that the text gives the intended status, so a wrong colour below can only
        // come from the drawing.
        ASSERT_EQ(program_->log.iniStatus, c.status) << c.ini;
        EXPECT_EQ(host::rowText(2, 69, 7), "[INI]─┐");
        EXPECT_EQ(attribute(2, 69), 0x1F);
        // Only the three letters at 70 to 72 change: light red, light green or yellow on blue. The
        // brackets keep the frame colour.
        EXPECT_EQ(sharedAttribute(2, 70, 3), c.letters) << c.ini;
        EXPECT_EQ(attribute(2, 73), 0x1F);
    }
}

TEST_F(MainScreen, FrameTitleIsCentredRoundingDown) {
    // The blanks belong to the title; drawFrame adds the brackets, which makes 6 cells.
    constexpr CountedLiteral kAb{" AB "};
    const struct {
        uint8_t width;
        // (width - 6) / 2 without the remainder: 12 and 13 both give 3, 14 gives 4, and 9 gives 1.
        uint8_t bracket;  // column of "[" for a frame at column 0
    } cases[] = {{12, 3}, {13, 3}, {14, 4}, {9, 1}};
    for (const auto& c : cases) {
        host::resetMachine();
        drawFrame({0, 0, 3, c.width}, kAb);
        EXPECT_EQ(host::rowText(0, c.bracket, 6), "[ AB ]") << int{c.width};
        // At width 9 the bracket stands right next to the corner in column 0, so the cell before
        // it is the corner and not a border line.
        EXPECT_EQ(character(0, uint8_t(c.bracket - 1)), c.bracket == 1 ? 0xDA : 0xC4) << int{c.width};
        EXPECT_EQ(character(0, uint8_t(c.bracket + 6)), 0xC4) << int{c.width};
    }
}

TEST_F(MainScreen, InfoBoxOverTheClearedBackground) {
    start(kTwoTitles);
    clearBackground();
    showInfoBox();
    EXPECT_EQ(host::rowText(6, 9, 62),
              "┌" + repeat("─", 19) + "[ DOS GAMES TESSARIX ]" + repeat("─", 19) + "┐");
    EXPECT_EQ(host::rowText(16, 9, 62), "└" + repeat("─", 60) + "┘");
    // The box covers rows 6 to 16 and columns 9 to 70; its shadow is shifted by one row and two
    // columns, like that of the main frame.
    for (uint8_t row = 7; row <= 16; ++row) EXPECT_EQ(sharedAttribute(row, 71, 2), 0x08) << int{row};
    EXPECT_EQ(sharedAttribute(6, 71, 2), 0x78);
    EXPECT_EQ(sharedAttribute(17, 11, 62), 0x08);
    EXPECT_EQ(sharedAttribute(17, 9, 2), 0x78);
    EXPECT_EQ(host::rowText(17), repeat("░", 80));
    for (uint8_t row : {23, 24}) {
        EXPECT_EQ(host::rowText(row), std::string(80, ' ')) << "the key bar is gone";
        EXPECT_EQ(sharedAttribute(row, 0, 80), 0x78);
    }
    for (uint8_t row : {7, 11}) EXPECT_EQ(host::rowText(row, 9, 62), "│" + std::string(60, ' ') + "│");

    // Each line is centred in the 60 cells from column 10: 10 characters start at 10 + 25 = 35,
    // and 58 at 11. Rows 7 and 11 are the empty ones checked above.
    const struct {
        uint8_t row, attribute, length, column;
    } lines[] = {{8, 0x1E, 10, 35},  {9, 0x1F, 52, 14},  {10, 0x1B, 22, 29}, {12, 0x17, 58, 11},
                 {13, 0x17, 56, 12}, {14, 0x17, 58, 11}, {15, 0x17, 38, 21}};
    for (const auto& line : lines) {
        const uint8_t end = uint8_t(line.column + line.length);
        EXPECT_EQ(sharedAttribute(line.row, line.column, line.length), line.attribute) << int{line.row};
        // Characters at both ends together with blanks on both sides fix the exact start and
        // length without repeating the text here.
        EXPECT_NE(character(line.row, line.column), ' ') << int{line.row};
        EXPECT_NE(character(line.row, uint8_t(end - 1)), ' ') << int{line.row};
        EXPECT_EQ(host::rowText(line.row, 10, uint8_t(line.column - 10)),
                  std::string(line.column - 10u, ' '));
        // Column 70 is the right border, so the blanks run from `end` to 69.
        EXPECT_EQ(host::rowText(line.row, end, uint8_t(70 - end)), std::string(70u - end, ' '));
        EXPECT_EQ(sharedAttribute(line.row, 9, uint8_t(line.column - 9)), 0x1F);
    }
    EXPECT_EQ(host::rowText(8, 35, 10), "v1.30 (DE)");
    EXPECT_EQ(host::rowText(10, 29, 22), "Handbuch: LIESMICH.TXT");
}

TEST_F(MainScreen, ClosingTheInfoBoxBringsBackTheWholeScreen) {
    // More titles than the 17 list rows can show, with a group and a mark, so that the redraw has
    // to restore scrolling and cursor too.
    std::string ini = "[+Gruppe]\r\n[Eins;Action]!\r\nA\r\n[-]\r\n";
    for (int n = 0; n < 30; ++n) ini += "[Titel " + std::to_string(n) + ";Denkspiel]\r\nT\r\n";
    host_test::writeFile("TESSARIX.INI", ini);
    program_ = program_test::freshProgram();
    // Page Down and Down move the cursor away from the start first; a redraw that began again at
    // the top would show in the comparison.
    EXPECT_EQ(program_test::runWithKeys(*program_, {kKeyPageDown, kKeyDown, kKeyF1, kKeyEnter}), 2);
    const auto& dumps = host::keyWaitDumps();
    ASSERT_EQ(dumps.size(), 5u);  // one per key wait: four keys and the Esc after the script
    EXPECT_EQ(host::rowText(dumps[3], 8, 35, 10), "v1.30 (DE)");
    // Dump 2 was taken before F1, dump 3 shows the box, and dump 4 follows the Enter that closed
    // it.
    EXPECT_EQ(dumps[4], dumps[2]) << "the screen after the info box differs from the one before F1";
    EXPECT_FALSE(host_test::fileExists("_RUN.BAT")) << "the closing Enter starts nothing";
}

}  // namespace
