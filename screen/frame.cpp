// Framed boxes with a shadow and a bracketed title, for the main frame and the info box.
#include "screen/frame.h"

#include "screen/screen_attributes.h"
#include "screen/screen_pen.h"

namespace {

// Left end, fill and right end of the top, the middle and the bottom rows.
// clang-format off
constexpr uint8_t kFrameGlyphs[] = {
    0xDA,             kHorizontalGlyph, 0xBF,
    kVerticalGlyph,   ' ',              kVerticalGlyph,
    kBottomLeftGlyph, kHorizontalGlyph, kBottomRightGlyph,
};
// clang-format on

}  // namespace

void drawFrame(FrameBox box, CountedString title) {
    const auto [top, left, height, width] = box;
    for (uint8_t i = 0; i < height; ++i) {
        const uint8_t* glyphs = kFrameGlyphs + 3 * ((i != 0) + (i + 1 == height));
        penAt(uint8_t(top + i), left, kFrameAttribute);
        putChar(glyphs[0]);
        putRun(glyphs[1], uint8_t(width - 2));
        putChar(glyphs[2]);
        if (i != 0) {  // the top row casts no shadow
            pen.attribute = kShadowAttribute;
            putRun(kShadeGlyph, 2);
        }
    }
    penAt(uint8_t(top + height), uint8_t(left + 2), kShadowAttribute);
    putRun(kShadeGlyph, width);

    const uint8_t spare = uint8_t(width - countedLength(title) - 4);
    penAt(top, uint8_t(left + spare / 2 + 1), kFrameAttribute);
    putChar('[');
    putCounted(title);
    putChar(']');
}
