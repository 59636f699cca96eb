// The key-bar highlights: which labels light up for the state the next key meets, in
// which colour, and that nothing else on the two rows changes.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/test_screen_support.h"

namespace {

using screen_test::numberedTitles;
using screen_test::ScreenTest;

// The labels as the key bar shows them, with their cells and lit colours.
struct Label {
    const char* name;
    const char* text;  // UTF-8, as host::rowText gives the cells
    uint8_t row, column, length, lit;
};

constexpr Label kLabels[] = {
    {"ENTER", "ENTER", 23, 1, 5, 0x7A}, {"SPACE", "SPACE", 23, 15, 5, 0x7E},
    {"TAB", "TAB", 23, 28, 3, 0x7B},    {"0-9", "0-9", 23, 38, 3, 0x7B},
    {"A-Z", "A-Z", 23, 42, 3, 0x7B},    {"+-", "+-", 23, 53, 2, 0x7B},
    {"<>", "←→", 23, 56, 2, 0x7B},      {"Up", "↑", 24, 1, 1, 0x76},
    {"Down", "↓", 24, 2, 1, 0x76},      {"BILD", "BILD", 24, 15, 4, 0x76},
    {"BildUp", "↑", 24, 19, 1, 0x76},   {"BildDown", "↓", 24, 20, 1, 0x76},
    {"POS1", "POS1", 24, 35, 4, 0x76},  {"ENDE", "ENDE", 24, 40, 4, 0x76},
    {"F1", "F1", 24, 52, 2, 0x71},      {"F10", "F10", 24, 60, 3, 0x75},
    {"ESC", "ESC", 24, 68, 3, 0x74},
};

class KeyBar : public ScreenTest {
protected:
    // The names of the lit labels, in key-bar order; a label lit in part or in a wrong
    // colour shows as "name?".
    std::string litLabels() {
        std::string names;
        for (const Label& label : kLabels) {
            const int shared = sharedAttribute(label.row, label.column, label.length);
            if (shared == 0x78) continue;
            if (!names.empty()) names += ' ';
            names += label.name;
            if (shared != label.lit) names += '?';
        }
        return names;
    }
};

TEST_F(KeyBar, LabelsLightForTheStateTheNextKeyMeets) {
    const std::string groups = "[+G]\r\n[A;X]\r\nA\r\n[B;Y]\r\n[-]\r\n[C;Y]\r\nC\r\n";
    const struct {
        const char* what;
        std::string ini;
        bool openGroups;
        uint8_t cursor;
        const char* lit;
    } cases[] = {
        {"a group", groups, false, 1, "TAB 0-9 A-Z +- <> Down ENDE F1 F10 ESC"},
        {"a title without command lines", "[A]\r\n[B]\r\nB\r\n", false, 1,
         "SPACE 0-9 A-Z Down ENDE F1 F10 ESC"},
        {"a grouped title without command lines", groups, true, 3,
         "SPACE TAB 0-9 A-Z +- <> Up Down POS1 ENDE F1 F10 ESC"},
        {"a grouped title with command lines", groups, true, 2,
         "ENTER SPACE TAB 0-9 A-Z +- <> Up Down POS1 ENDE F1 F10 ESC"},
        {"a single row", "[A;X]\r\nA\r\n", false, 1, "ENTER SPACE F1 F10 ESC"},
        {"one genre for all", "[A;X]\r\nA\r\n[B;X]\r\nB\r\n", false, 1,
         "ENTER SPACE 0-9 A-Z Down ENDE F1 F10 ESC"},
        {"18 rows, on the first", numberedTitles(18), false, 1,
         "ENTER SPACE 0-9 A-Z Down BILD BildDown ENDE F1 F10 ESC"},
        {"18 rows, on the last", numberedTitles(18), false, 18,
         "ENTER SPACE 0-9 A-Z Up BILD BildUp POS1 F1 F10 ESC"},
        {"17 rows, in the middle", numberedTitles(17), false, 9,
         "ENTER SPACE 0-9 A-Z Up Down POS1 ENDE F1 F10 ESC"},
    };
    for (const auto& c : cases) {
        host::resetMachine();
        start(c.ini);
        if (c.openGroups) setAllGroups(true);
        putCursorAt(c.cursor);
        drawTurn();
        EXPECT_EQ(litLabels(), c.lit) << c.what;
    }
}

TEST_F(KeyBar, OnlyTheLabelAttributesChange) {
    std::string ini = "[+G]\r\n[A;X]\r\nA\r\n[B;X]\r\nB\r\n[-]\r\n" + numberedTitles(20);
    ini += "[Z;Y]\r\nZ\r\n";
    start(ini);
    setAllGroups(true);
    putCursorAt(2);
    drawTurn();
    ASSERT_EQ(litLabels(), "ENTER SPACE TAB 0-9 A-Z +- <> Up Down BILD BildUp BildDown POS1 ENDE F1 F10 ESC");
    // The "=", the "/" and the words after them stay dim, and the text is untouched.
    std::string expected[2] = {std::string(80, '\x78'), std::string(80, '\x78')};
    for (const Label& label : kLabels)
        expected[label.row - 23].replace(label.column, label.length, label.length, char(label.lit));
    for (uint8_t row : {23, 24}) {
        std::string attributes;
        for (uint8_t column = 0; column < 80; ++column) attributes += char(attribute(row, column));
        EXPECT_EQ(attributes, expected[row - 23]) << int{row};
    }
    EXPECT_EQ(host::rowText(23),
              " ENTER=STARTEN SPACE=MARKER TAB=GENRE 0-9/A-Z=SUCHEN +-/←→=(ALLE) ORDNER AUF/ZU ");
    EXPECT_EQ(host::rowText(24),
              " ↑↓=NAVIGATION BILD↑↓=SEITE AUF/AB POS1/ENDE=SPRUNG F1=INFO F10=DOS ESC=BEENDEN ");

    // Every lit run covers its label's text and nothing next to it: the cells on either
    // side are a space, "=", "/" or another label.
    for (const Label& label : kLabels) {
        EXPECT_EQ(host::rowText(label.row, label.column, label.length), label.text) << label.name;
        for (int side : {label.column - 1, label.column + label.length}) {
            const std::string next = host::rowText(label.row, uint8_t(side), 1);
            const bool separator = next == " " || next == "=" || next == "/";
            const bool lit = attribute(label.row, uint8_t(side)) != 0x78;
            EXPECT_TRUE(separator || lit) << label.name << " next to " << next;
        }
    }

    // Back to a state with less to offer: the labels dim again.
    putCursorAt(1);
    drawTurn();
    EXPECT_EQ(litLabels(), "TAB 0-9 A-Z +- <> Down BILD BildDown ENDE F1 F10 ESC");
}

}  // namespace
