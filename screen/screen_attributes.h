// The colours and glyphs of the menu screen (background in the high nibble of an
// attribute, foreground in the low one; characters are code page 437). Every colour the
// screen writes is named here.
#pragma once
#include <stdint.h>

#include "common/status_message.h"

inline constexpr uint8_t kBackgroundAttribute = 0x78;  // dark grey on light grey
inline constexpr uint8_t kShadowAttribute = 0x08;      // dark grey on black
inline constexpr uint8_t kFrameAttribute = 0x1F;       // white on blue
inline constexpr uint8_t kDimAttribute = 0x17;         // light grey on blue
inline constexpr uint8_t kGroupAttribute = 0x1B;       // light cyan on blue
inline constexpr uint8_t kCursorAttribute = 0x70;      // black on light grey
inline constexpr uint8_t kDimCursorAttribute = 0x78;   // dark grey on light grey

// A status message's text in the cursor row, by StatusKind.
inline constexpr uint8_t kFailureMessageAttribute = 0x74;  // red on light grey
inline constexpr uint8_t kStatusAttributes[] = {kFailureMessageAttribute};
static_assert(sizeof kStatusAttributes == kStatusKinds, "one colour for each StatusKind");

// The mark's star, by MarkerLevel 1..3; the row's background stays.
inline constexpr uint8_t kMarkForegrounds[] = {
    0x00,
    0x0E,  // yellow
    0x0A,  // light green
    0x0C,  // light red
};

// The letters of the INI indicator, by IniStatus.
inline constexpr uint8_t kIndicatorAttributes[] = {
    0x1C,  // Problems: light red on blue
    0x1A,  // Clean: light green on blue
    0x1E,  // CleanWithDuplicates: yellow on blue
};

// Lit key labels, on the key bar's light grey.
inline constexpr uint8_t kStartKeyAttribute = 0x7A;  // light green: ENTER
inline constexpr uint8_t kMarkKeyAttribute = 0x7E;   // yellow: SPACE
inline constexpr uint8_t kListKeyAttribute = 0x7B;   // light cyan: genre, search, folding
inline constexpr uint8_t kMoveKeyAttribute = 0x76;   // brown: cursor and paging
inline constexpr uint8_t kInfoKeyAttribute = 0x71;   // blue: F1
inline constexpr uint8_t kDosKeyAttribute = 0x75;    // magenta: F10
inline constexpr uint8_t kQuitKeyAttribute = 0x74;   // red: ESC

// The lines of the info box, on the frame's blue.
inline constexpr uint8_t kInfoVersionAttribute = 0x1E;  // yellow
inline constexpr uint8_t kInfoLicenceAttribute = 0x1F;  // white
inline constexpr uint8_t kInfoGuideAttribute = 0x1B;    // light cyan
inline constexpr uint8_t kInfoTermsAttribute = 0x17;    // light grey

inline constexpr uint8_t kShadeGlyph = 0xB0;        // ░
inline constexpr uint8_t kBlockGlyph = 0xDB;        // █
inline constexpr uint8_t kVerticalGlyph = 0xB3;     // │
inline constexpr uint8_t kHorizontalGlyph = 0xC4;   // ─
inline constexpr uint8_t kBottomLeftGlyph = 0xC0;   // └
inline constexpr uint8_t kBottomRightGlyph = 0xD9;  // ┘
inline constexpr uint8_t kTeeGlyph = 0xC3;          // ├
inline constexpr uint8_t kCursorGlyph = 0x10;       // ►
