// Keys that reach the terminal menu as Esc and a few characters: the cursor block, the
// function keys, and the numeric keypad in application mode, which tmux and xterm put
// it in and whose keys many terminal descriptions do not list.
#pragma once
#include <stdint.h>

#include <functional>
#include <optional>
#include <string_view>

namespace terminal {

// The BIOS key code of the escape sequence whose characters after Esc are `afterEsc`
// ("OM" for keypad Enter), or nothing for a sequence the menu has no key for.
std::optional<uint16_t> keyForSequence(std::string_view afterEsc);

// What follows an Esc the terminal description did not decode. `next` gives the next
// character already typed, without waiting; `putBack` returns one that begins the next
// key. Gives the key: Esc alone, Alt with a letter or digit, or the sequence's key;
// nothing when the sequence is unknown (its characters are consumed, not typed).
std::optional<uint16_t> keyAfterEsc(const std::function<std::optional<char32_t>()>& next,
                                    const std::function<void(char32_t)>& putBack);

}  // namespace terminal
