// Code page 437 as the text screen shows it, and its conversion to UTF-8.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace host {

// Code page 437 as the screen shows it: every byte, the glyphs of 01h-1Fh and 7Fh
// included; 00h shows as a blank.
extern const std::array<char32_t, 256> kCp437ToUnicode;
std::string utf8Of(char32_t codePoint);
// `keepConsoleControls` passes CR, LF, tab, backspace and bell through unchanged, for
// console text; every other byte becomes its glyph.
std::string cp437ToUtf8(std::string_view cp437, bool keepConsoleControls = false);

}  // namespace host
