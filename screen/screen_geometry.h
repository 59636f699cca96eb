// Where things sit on the 80 x 25 menu screen. The main frame, the list window, the
// footer and the key-bar rows are set here; every other position follows from them.
// Two numbers come from below, where layers that cannot see the screen need them too:
// the text screen's size from the platform, and the list window's height, kListRows,
// from the browser, which pages by it.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "platform/platform.h"

inline constexpr uint8_t kScreenWidth = kTextColumns;
inline constexpr uint8_t kScreenHeight = kTextRows;

// The key bar: the bottom rows; everything above it is shaded background.
inline constexpr uint8_t kKeyBarRows = 2;
inline constexpr uint8_t kKeyBarTop = kScreenHeight - kKeyBarRows;

// The main frame: one border around the list window.
inline constexpr uint8_t kFrameTop = 2;
inline constexpr uint8_t kFrameLeft = 4;
inline constexpr uint8_t kFrameWidth = 72;
inline constexpr uint8_t kFrameHeight = kListRows + 2;
inline constexpr uint8_t kFrameRight = kFrameLeft + kFrameWidth - 1;
inline constexpr uint8_t kFrameBottom = kFrameTop + kFrameHeight - 1;

// The list window fills the frame's interior; the scroll bar takes its right border and
// the footer its bottom border.
inline constexpr uint8_t kListTop = kFrameTop + 1;
inline constexpr uint8_t kListLeft = kFrameLeft + 1;
inline constexpr uint8_t kListWidth = kFrameWidth - 2;
inline constexpr uint8_t kScrollBarColumn = kFrameRight;
inline constexpr uint8_t kFooterRow = kFrameBottom;

// "[INI]" on the top border, leaving one "─" before the corner.
inline constexpr uint8_t kIndicatorLength = 5;
inline constexpr uint8_t kIndicatorColumn = kFrameRight - 1 - kIndicatorLength;

// The footer's "[label]"s: the genre's four cells in from the corner, the count's "]"
// two cells before the other corner, each text cut to kFooterLabelWidth.
inline constexpr uint8_t kGenreLabelColumn = kFrameLeft + 4;
inline constexpr uint8_t kCountBracketColumn = kFrameRight - 2;  // the count label's "]"
inline constexpr uint8_t kFooterLabelWidth = 43;

// A list row: the cursor cells, then the text, at most as wide as the longest status
// message. A title's name field leaves a space at the end, then the mark's two cells
// when it has marks; a group or a grouped title puts its lead cells before the name.
inline constexpr uint8_t kCursorCells = 3;
inline constexpr uint8_t kRowTextWidth = kListWidth - kCursorCells;
inline constexpr uint8_t kLeadCells = 4;
inline constexpr uint8_t kMarkCells = 2;
inline constexpr uint8_t kNameWidth = kRowTextWidth - 1;

// The F1 info box, over the main frame.
inline constexpr uint8_t kInfoTop = 6;
inline constexpr uint8_t kInfoLeft = 9;
inline constexpr uint8_t kInfoHeight = 11;
inline constexpr uint8_t kInfoWidth = 62;

static_assert(kListTop == 3 && kListLeft == 5 && kFooterRow == 20 && kScrollBarColumn == 75 &&
                  kIndicatorColumn == 69 && kKeyBarTop == 23,
              "the screen keeps the layout the scenarios were recorded with");
static_assert(kFrameBottom + 2 <= kKeyBarTop, "the frame's shadow row stays above the key bar");
