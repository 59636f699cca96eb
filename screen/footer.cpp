// The bottom border of the main frame with the genre label on the left and the count
// of titles that pass the filter on the right.
#include "screen/footer.h"

#include "common/format_decimal.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

constexpr char kAllGenres[] = "ALLE GENRES";
constexpr char kTitles[] = " TITEL";

// The genre the label names: the filter's, or the only one when every title has it;
// 0 for "ALLE GENRES".
uint8_t labelGenre(const Catalog& catalog, const Browser& browser) {
    if (browser.genreFilter != 0) return browser.genreFilter;
    return catalog.genreCount == 1 && catalog.allTitlesHaveGenre ? 1 : 0;
}

}  // namespace

void drawLabel(uint8_t start, const uint8_t* text, uint8_t length) {
    penAt(kFooterRow, start, kFrameAttribute);
    putChar('[');
    pen.attribute = kDimAttribute;
    putElided(text, length, kFooterLabelWidth);
    pen.attribute = kFrameAttribute;
    putChar(']');
}

void drawFooter(const Catalog& catalog, const Browser& browser) {
    // The border first, so that a shorter label leaves nothing of a longer one.
    penAt(kFooterRow, kFrameLeft, kFrameAttribute);
    putChar(kBottomLeftGlyph);
    putRun(kHorizontalGlyph, kListWidth);
    putChar(kBottomRightGlyph);

    if (catalog.genreCount != 0) {
        const uint8_t genre = labelGenre(catalog, browser);
        if (genre == 0) {
            drawLabel(kGenreLabelColumn, reinterpret_cast<const uint8_t*>(kAllGenres), sizeof kAllGenres - 1);
        } else {
            const GenreSlot& slot = catalog.genres[genre];
            drawLabel(kGenreLabelColumn, catalog.nameStore + slot.offset, slot.length);
        }
    }

    // "matching/all TITEL", at most 13 bytes, right-aligned against its "]".
    uint8_t text[16];
    uint8_t length = formatDecimal(browser.matchingTitleCount, text);
    text[length++] = '/';
    length = uint8_t(length + formatDecimal(catalog.titleCount, text + length));
    for (uint8_t i = 0; i < sizeof kTitles - 1; ++i) text[length++] = uint8_t(kTitles[i]);
    drawLabel(uint8_t(kCountBracketColumn - 1 - length), text, length);
}
