// The scroll bar in the frame's right border: the plain border while everything fits,
// else a shaded track whose solid thumb shows the window's size and place in the list.
#include "screen/scroll_bar.h"

#include "platform/platform.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"

void drawScrollBar(const Browser& browser) {
    const uint8_t count = browser.visibleCount;
    uint8_t thumbGlyph = kVerticalGlyph;
    uint8_t thumbStart = 0;
    uint8_t thumbSize = kListRows;
    if (count > kListRows) {
        thumbGlyph = kBlockGlyph;
        thumbSize = uint8_t(kListRows * kListRows / count);
        thumbStart = uint8_t((browser.topRow - 1) * (kListRows - thumbSize) / (count - kListRows));
    }
    for (uint8_t i = 0; i < kListRows; ++i) {
        const bool thumb = uint8_t(i - thumbStart) < thumbSize;
        putCell(uint8_t(kListTop + i), kScrollBarColumn, thumb ? thumbGlyph : kShadeGlyph,
                thumb ? kFrameAttribute : kDimAttribute);
    }
}
