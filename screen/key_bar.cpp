// The key bar: its two rows of text and the labels lit for the state the next key meets.
#include "screen/key_bar.h"

#include "platform/platform.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

// The top row then the bottom row; 18h-1Bh are the arrows up, down, right and left.
constexpr char kKeyBarText[] =
    " ENTER=STARTEN SPACE=MARKER TAB=GENRE 0-9/A-Z=SUCHEN +-/\x1B\x1A=(ALLE) ORDNER AUF/ZU "
    " \x18\x19=NAVIGATION BILD\x18\x19=SEITE AUF/AB POS1/ENDE=SPRUNG F1=INFO F10=DOS ESC=BEENDEN ";
static_assert(sizeof kKeyBarText == kKeyBarRows * kScreenWidth + 1, "the key bar fills its rows");

enum KeyAvailability : uint16_t {
    AvailStart = 0x0001,
    AvailMark = 0x0002,
    AvailSearch = 0x0004,
    AvailFoldAll = 0x0008,
    AvailFold = 0x0010,
    AvailUp = 0x0020,
    AvailDown = 0x0040,
    AvailPage = 0x0080,
    AvailGenre = 0x0100,
};

// A label as written in the key bar text; its column is where the text shows it.
struct KeyLabel {
    uint8_t barRow;  // 0: the top row of the key bar
    const char* text;
    uint8_t litAttribute;
    uint16_t required;  // KeyAvailability bits that must all be set; none: always lit
};

// In the order they stand in each row, so that a label that appears twice (the arrows) is
// found after the one before it.
constexpr KeyLabel kKeyLabels[] = {
    {0, "ENTER", kStartKeyAttribute, AvailStart},
    {0, "SPACE", kMarkKeyAttribute, AvailMark},
    {0, "TAB", kListKeyAttribute, AvailGenre},
    {0, "0-9", kListKeyAttribute, AvailSearch},
    {0, "A-Z", kListKeyAttribute, AvailSearch},
    {0, "+-", kListKeyAttribute, AvailFoldAll},
    {0, "\x1B\x1A", kListKeyAttribute, AvailFold},  // left and right arrow
    {1, "\x18", kMoveKeyAttribute, AvailUp},
    {1, "\x19", kMoveKeyAttribute, AvailDown},
    {1, "BILD", kMoveKeyAttribute, AvailPage},
    {1, "\x18", kMoveKeyAttribute, AvailPage | AvailUp},    // after BILD
    {1, "\x19", kMoveKeyAttribute, AvailPage | AvailDown},  // after BILD
    {1, "POS1", kMoveKeyAttribute, AvailUp},
    {1, "ENDE", kMoveKeyAttribute, AvailDown},
    {1, "F1", kInfoKeyAttribute, 0},
    {1, "F10", kDosKeyAttribute, 0},
    {1, "ESC", kQuitKeyAttribute, 0},
};
constexpr uint8_t kLabelCount = sizeof kKeyLabels / sizeof kKeyLabels[0];

struct KeyHighlight {
    uint8_t row;
    uint8_t column;
    uint8_t length;
    uint8_t litAttribute;
    uint16_t required;
};

struct KeyHighlights {
    KeyHighlight at[kLabelCount];
};

constexpr uint8_t lengthOf(const char* text) {
    uint8_t n = 0;
    while (text[n]) ++n;
    return n;
}

constexpr bool standsAt(const char* bar, uint8_t column, const char* text) {
    for (uint8_t i = 0; text[i]; ++i)
        if (column + i >= kScreenWidth || bar[column + i] != text[i]) return false;
    return true;
}

constexpr uint8_t kNotFound = 0xFF;

// Each label's cells, found in its row of the text from where the label before it ended;
// a label that is not there gets kNotFound.
constexpr KeyHighlights placeLabels() {
    KeyHighlights placed{};
    uint8_t from[kKeyBarRows] = {};
    for (uint8_t i = 0; i < kLabelCount; ++i) {
        const KeyLabel& label = kKeyLabels[i];
        const char* bar = kKeyBarText + label.barRow * kScreenWidth;
        uint8_t column = from[label.barRow];
        while (column < kScreenWidth && !standsAt(bar, column, label.text)) ++column;
        if (column == kScreenWidth) column = kNotFound;
        const uint8_t length = lengthOf(label.text);
        placed.at[i] = {uint8_t(kKeyBarTop + label.barRow), column, length, label.litAttribute,
                        label.required};
        from[label.barRow] = uint8_t(column + length);
    }
    return placed;
}

constexpr KeyHighlights kKeyHighlights = placeLabels();

constexpr bool everyLabelFound() {
    for (const KeyHighlight& key : kKeyHighlights.at)
        if (key.column == kNotFound) return false;
    return true;
}
static_assert(everyLabelFound(), "a key label is missing from the key bar text, or out of order");

uint16_t keyAvailability(const Catalog& catalog, const Browser& browser) {
    const CatalogEntry& entry = currentEntry(catalog, browser);
    uint16_t available = AvailFold;
    if (entry.kind != Group) {
        available = AvailMark;
        if (entry.bodyLength != 0) available |= AvailStart;
        if (entry.groupNumber != 0) available |= AvailFold;
    }
    if (browser.visibleCount > 1) available |= AvailSearch;
    if (catalog.hasGroups) available |= AvailFoldAll;
    if (browser.cursorRow > 1) available |= AvailUp;
    if (browser.cursorRow < browser.visibleCount) available |= AvailDown;
    if (browser.visibleCount > kListRows) available |= AvailPage;
    if (catalog.genreCount > 1) available |= AvailGenre;
    return available;
}

}  // namespace

void drawKeyBarText() {
    for (uint8_t row = 0; row < kKeyBarRows; ++row) {
        penAt(uint8_t(kKeyBarTop + row), 0, kBackgroundAttribute);
        putText(kKeyBarText + row * kScreenWidth, kScreenWidth);
    }
}

void updateKeyBar(const Catalog& catalog, const Browser& browser) {
    const uint16_t available = keyAvailability(catalog, browser);
    for (const KeyHighlight& key : kKeyHighlights.at) {
        const bool lit = (available & key.required) == key.required;
        putAttributes(key.row, key.column, lit ? key.litAttribute : kBackgroundAttribute, key.length);
    }
}
