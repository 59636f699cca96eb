// The key bar: its two rows of text and the labels lit for the state the next key meets.
#include "screen/key_bar.h"

#include "platform/platform.h"
#include "screen/screen_attributes.h"
#include "screen/screen_layout.h"
#include "screen/screen_pen.h"

namespace {

// Row 23 then row 24; 18h-1Bh are the arrows up, down, right and left.
constexpr char kKeyBarText[] =
    " ENTER=STARTEN SPACE=MARKER TAB=GENRE 0-9/A-Z=SUCHEN +-/\x1B\x1A=(ALLE) ORDNER AUF/ZU "
    " \x18\x19=NAVIGATION BILD\x18\x19=SEITE AUF/AB POS1/ENDE=SPRUNG F1=INFO F10=DOS ESC=BEENDEN ";
static_assert(sizeof kKeyBarText == 161, "the key bar fills two rows of 80 cells");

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

struct KeyHighlight {
    uint8_t row;
    uint8_t column;
    uint8_t length;
    uint8_t litAttribute;
    uint16_t required;     // KeyAvailability bits that must all be set; none: always lit
};

constexpr KeyHighlight kKeyHighlights[] = {
    {23, 1, 5, 0x7A, AvailStart},                // ENTER
    {23, 15, 5, 0x7E, AvailMark},                // SPACE
    {23, 28, 3, 0x7B, AvailGenre},               // TAB
    {23, 38, 3, 0x7B, AvailSearch},              // 0-9
    {23, 42, 3, 0x7B, AvailSearch},              // A-Z
    {23, 53, 2, 0x7B, AvailFoldAll},             // +-
    {23, 56, 2, 0x7B, AvailFold},                // left and right arrow
    {24, 1, 1, 0x76, AvailUp},                   // up arrow
    {24, 2, 1, 0x76, AvailDown},                 // down arrow
    {24, 15, 4, 0x76, AvailPage},                // BILD
    {24, 19, 1, 0x76, AvailPage | AvailUp},      // up arrow after BILD
    {24, 20, 1, 0x76, AvailPage | AvailDown},    // down arrow after BILD
    {24, 35, 4, 0x76, AvailUp},                  // POS1
    {24, 40, 4, 0x76, AvailDown},                // ENDE
    {24, 52, 2, 0x71, 0},                        // F1
    {24, 60, 3, 0x75, 0},                        // F10
    {24, 68, 3, 0x74, 0},                        // ESC
};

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
    penAt(23, 0, kBackgroundAttribute);
    putText(kKeyBarText, 80);
    penAt(24, 0, kBackgroundAttribute);
    putText(kKeyBarText + 80, 80);
}

void updateKeyBar(const Catalog& catalog, const Browser& browser) {
    const uint16_t available = keyAvailability(catalog, browser);
    for (const KeyHighlight& key : kKeyHighlights) {
        const bool lit = (available & key.required) == key.required;
        for (uint8_t i = 0; i < key.length; ++i)
            putAttribute(key.row, uint8_t(key.column + i), lit ? key.litAttribute : kBackgroundAttribute);
    }
}
