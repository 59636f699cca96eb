// The terminal menu's keys that come as escape sequences: the keypad in application mode
// (xterm, and tmux, whose terminal descriptions do not list it), the cursor block in both
// cursor-key modes, function keys, Alt with a key, and what is left of the input after.
// The expected codes are the PC keyboard's own (scan code, character code).
#include <deque>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "programs/tessarix/key_sequences.h"

namespace {

struct Typed {
    std::deque<char32_t> input;

    std::optional<uint16_t> afterEsc() {
        return terminal::keyAfterEsc(
            [this]() -> std::optional<char32_t> {
                if (input.empty()) return std::nullopt;
                const char32_t c = input.front();
                input.pop_front();
                return c;
            },
            [this](char32_t c) { input.push_front(c); });
    }
};

struct SequenceCase {
    const char* name;
    std::u32string afterEsc;      // what the terminal sends after Esc
    std::optional<uint16_t> key;  // the key the menu gets; nothing: dropped
    std::u32string left;          // still to be read as further keys
};

const SequenceCase kCases[] = {
    {"keypad Enter, application mode", U"OM", 0x1C0D, U""},
    {"keypad plus, application mode", U"Ok", 0x0D2B, U""},
    {"keypad minus, application mode", U"Om", 0x0C2D, U""},
    {"keypad 0, application mode", U"Op", 0x0B30, U""},
    {"keypad 9, application mode", U"Oy", 0x0A39, U""},
    {"keypad Enter then a letter", U"OMa", 0x1C0D, U"a"},
    {"up, normal cursor keys", U"[A", 0x4800, U""},
    {"up, application cursor keys", U"OA", 0x4800, U""},
    {"left, application cursor keys", U"OD", 0x4B00, U""},
    {"home as xterm sends it", U"[H", 0x4700, U""},
    {"home as tmux sends it", U"[1~", 0x4700, U""},
    {"end as tmux sends it", U"[4~", 0x4F00, U""},
    {"page up", U"[5~", 0x4900, U""},
    {"page down", U"[6~", 0x5100, U""},
    {"F1 as xterm sends it", U"OP", 0x3B00, U""},
    {"F10", U"[21~", 0x4400, U""},
    {"F12", U"[24~", 0x8600, U""},
    {"shift tab", U"[Z", 0x0F00, U""},
    {"Esc alone", U"", 0x011B, U""},
    {"Esc, then Esc again", U"\x1b", 0x011B, U"\x1b"},
    {"Esc, then a letter beyond ASCII", U"é", 0x011B, U"é"},
    {"Alt+X", U"x", 0x2D00, U""},
    {"Alt+O: O with nothing after it", U"O", 0x1800, U""},
    {"Esc [ with nothing after it", U"[", std::nullopt, U""},
    {"an unknown sequence is swallowed whole", U"[99~b", std::nullopt, U"b"},
    {"a modified cursor key is swallowed whole", U"[1;5Ac", std::nullopt, U"c"},
    {"an unknown keypad key is swallowed", U"O~d", std::nullopt, U"d"},
};

TEST(TerminalInput, EscapeSequencesGiveThePcKeys) {
    for (const SequenceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Typed typed{{c.afterEsc.begin(), c.afterEsc.end()}};
        EXPECT_EQ(typed.afterEsc(), c.key);
        EXPECT_EQ(std::u32string(typed.input.begin(), typed.input.end()), c.left);
    }
}

TEST(TerminalInput, KeypadKeysActAsTheMainKeys) {
    // The menu dispatches on the character code; the keypad's must be the main keys' ones.
    EXPECT_EQ(terminal::keyForSequence("OM"), 0x1C0D);
    EXPECT_EQ(terminal::keyForSequence("Ok"), 0x0D2B);
    EXPECT_EQ(terminal::keyForSequence("Om"), 0x0C2D);
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string sequence{'O', static_cast<char>('p' + (digit - '0'))};
        const std::optional<uint16_t> key = terminal::keyForSequence(sequence);
        ASSERT_TRUE(key) << sequence;
        EXPECT_EQ(*key & 0xFF, digit) << sequence;
    }
}

}  // namespace
