// Counted strings: a length byte followed by that many text bytes, the form every
// message of the program takes (code page 437 on screen, UTF-8 in the log).
#pragma once
#include <stddef.h>
#include <stdint.h>

// A message is handed around as a pointer to its length byte. Each message text
// exists once, so two reports name the same message exactly when the pointers match.
using CountedString = const uint8_t*;

inline uint8_t countedLength(CountedString s) { return s[0]; }
inline const uint8_t* countedText(CountedString s) { return s + 1; }

// Builds the counted form of a string literal at compile time, so messages cost no
// start-up code: `inline constexpr CountedLiteral kMsg{"text"};`. Non-ASCII bytes are
// written as escapes ("\x84") or, for UTF-8 texts, as they stand in the source.
template <size_t N>
struct CountedLiteral {
    static_assert(N >= 1 && N - 1 <= 255, "a counted string holds 0..255 bytes");
    uint8_t bytes[N];

    consteval CountedLiteral(const char (&text)[N]) : bytes{} {
        bytes[0] = static_cast<uint8_t>(N - 1);
        for (size_t i = 0; i + 1 < N; ++i) bytes[i + 1] = static_cast<uint8_t>(text[i]);
    }
    constexpr operator CountedString() const { return bytes; }
    constexpr CountedString get() const { return bytes; }
};
