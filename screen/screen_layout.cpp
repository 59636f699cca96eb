// The shaded background and the main screen: key bar, main frame and INI indicator.
#include "screen/screen_layout.h"

#include "screen/key_bar.h"
#include "screen/screen_attributes.h"
#include "screen/screen_pen.h"

namespace {

constexpr CountedLiteral kMainTitle{" DOS GAMES COLLECTION "};

// Colour of the indicator's letters, by IniStatus.
constexpr uint8_t kIndicatorAttributes[] = {
    0x1C,   // Problems: light red
    0x1A,   // Clean: light green
    0x1E,   // CleanWithDuplicates: yellow
};

}  // namespace

void clearBackground() {
    for (uint8_t row = 0; row < 25; ++row) {
        penAt(row, 0, kBackgroundAttribute);
        putRun(row < 23 ? kShadeGlyph : ' ', 80);
    }
}

void drawScreen(IniStatus status, ListWindow& window) {
    clearBackground();
    drawKeyBarText();
    drawFrame(2, 4, 19, 72, kMainTitle);
    penAt(2, 69, kFrameAttribute);
    putChar('[');
    pen.attribute = kIndicatorAttributes[status];
    putText("INI", 3);
    pen.attribute = kFrameAttribute;
    putChar(']');
    forceListRedraw(window);
}
