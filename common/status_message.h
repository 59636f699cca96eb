// The one pending status message: a code page 437 text that the cursor row shows until
// the next key, and its kind, which picks the text's colour. Commands return one, the
// program's control posts it, the list window draws it.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "common/counted_string.h"

// What a message tells the user; the screen gives each kind a colour of its own.
enum StatusKind : uint8_t {
    StatusFailure = 0,  // what the key asked for did not happen, or not wholly
};
inline constexpr uint8_t kStatusKinds = 1;

// A message is handed around as a pointer to its kind byte, which its counted text follows:
// each message exists once, so kind and text travel together in one pointer.
struct StatusMessage {
    const uint8_t* record;  // nullptr when none is pending
};

inline constexpr StatusMessage kNoStatus{nullptr};

inline bool isPending(StatusMessage message) { return message.record != nullptr; }
inline StatusKind statusKind(StatusMessage message) { return StatusKind(message.record[0]); }
inline CountedString statusText(StatusMessage message) { return message.record + 1; }

// Builds a message at compile time: `inline constexpr StatusLiteral kMsg{StatusFailure, "text"};`.
template <size_t N>
struct StatusLiteral {
    static_assert(N >= 2 && N - 1 <= 67, "a status message holds 1..67 bytes, the row's width");
    uint8_t bytes[N + 1];

    consteval StatusLiteral(StatusKind kind, const char (&text)[N]) : bytes{} {
        bytes[0] = kind;
        bytes[1] = static_cast<uint8_t>(N - 1);
        for (size_t i = 0; i + 1 < N; ++i) bytes[i + 2] = static_cast<uint8_t>(text[i]);
    }
    constexpr operator StatusMessage() const { return {bytes}; }
};
