// The colours and glyphs of the menu screen (background in the high nibble of an
// attribute, foreground in the low one; characters are code page 437).
#pragma once
#include <stdint.h>

inline constexpr uint8_t kBackgroundAttribute = 0x78;   // dark grey on light grey
inline constexpr uint8_t kShadowAttribute = 0x08;       // dark grey on black
inline constexpr uint8_t kFrameAttribute = 0x1F;        // white on blue
inline constexpr uint8_t kDimAttribute = 0x17;          // light grey on blue
inline constexpr uint8_t kGroupAttribute = 0x1B;        // light cyan on blue
inline constexpr uint8_t kCursorAttribute = 0x70;       // black on light grey
inline constexpr uint8_t kDimCursorAttribute = 0x78;    // dark grey on light grey
inline constexpr uint8_t kMessageAttribute = 0x74;      // red on light grey

inline constexpr uint8_t kShadeGlyph = 0xB0;            // ░
inline constexpr uint8_t kBlockGlyph = 0xDB;            // █
inline constexpr uint8_t kVerticalGlyph = 0xB3;         // │
inline constexpr uint8_t kHorizontalGlyph = 0xC4;       // ─
inline constexpr uint8_t kBottomLeftGlyph = 0xC0;       // └
inline constexpr uint8_t kBottomRightGlyph = 0xD9;      // ┘
inline constexpr uint8_t kTeeGlyph = 0xC3;              // ├
inline constexpr uint8_t kCursorGlyph = 0x10;           // ►
