// The shaded background and the main screen: key bar, main frame and INI indicator.
#include "screen/screen_layout.h"

#include "screen/frame.h"
#include "screen/key_bar.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

constexpr CountedLiteral kMainTitle{" DOS GAMES COLLECTION "};

}  // namespace

void clearBackground() {
    // The pen is placed anew for every row because putRun moves it only along its own row.
    for (uint8_t row = 0; row < kScreenHeight; ++row) {
        penAt(row, 0, kBackgroundAttribute);
        putRun(row < kKeyBarTop ? kShadeGlyph : ' ', kScreenWidth);
    }
}

// The background goes first because it fills whole rows and would wipe out anything drawn earlier.
void drawScreen(IniStatus status, ListWindow& window) {
    clearBackground();
    drawKeyBarText();
    drawFrame({kFrameTop, kFrameLeft, kFrameHeight, kFrameWidth}, kMainTitle);
    // The indicator overwrites cells of the top border, so it has to follow drawFrame.
    penAt(kFrameTop, kIndicatorColumn, kFrameAttribute);
    putChar('[');
    pen.attribute = kIndicatorAttributes[status];
    putText("INI", 3);
    pen.attribute = kFrameAttribute;
    putChar(']');
    forceListRedraw(window);
}
