// Reading keys from ncurses and turning them into the BIOS key codes the program reads.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>

#include <optional>

#include "platform/host/host_machine.h"
#include "platform/host/pc_key_codes.h"
#include "platform/key_codes.h"
#include "programs/tessarix/key_sequences.h"
#include "programs/tessarix/terminal_layout.h"
#include "programs/tessarix/terminal_session.h"

namespace terminal {

namespace {

std::optional<uint16_t> biosKeyForCursesKey(wint_t key) {
    switch (key) {
    case KEY_UP: return kKeyUp;
    case KEY_DOWN: return kKeyDown;
    case KEY_LEFT: return kKeyLeft;
    case KEY_RIGHT: return kKeyRight;
    case KEY_HOME:
    case KEY_A1: return kKeyHome;
    case KEY_END:
    case KEY_C1: return kKeyEnd;
    case KEY_PPAGE:
    case KEY_A3: return kKeyPageUp;
    case KEY_NPAGE:
    case KEY_C3: return kKeyPageDown;
    case KEY_IC: return kKeyInsert;
    case KEY_DC: return kKeyDelete;
    case KEY_BTAB: return kKeyShiftTab;
    case KEY_ENTER: return kKeyEnter;
    case KEY_BACKSPACE: return kKeyBackspace;
    case KEY_F(11): return kKeyF11;
    case KEY_F(12): return kKeyF12;
    default: break;
    }
    for (unsigned n = 1; n <= 10; ++n)
        if (key == static_cast<wint_t>(KEY_F(n))) return functionKey(n);
    return std::nullopt;
}

// Esc directly followed by more characters is a key the terminal description did not
// decode (keypad keys under tmux, say) or Alt with a key; a lone Esc is the Esc key.
std::optional<uint16_t> escOrAltKey() {
    timeout(0);
    const auto next = []() -> std::optional<char32_t> {
        wint_t c;
        const int kind = get_wch(&c);
        if (kind == OK) return static_cast<char32_t>(c);
        if (kind == KEY_CODE_YES) ungetch(static_cast<int>(c));  // a key of its own: the next one
        return std::nullopt;
    };
    const auto putBack = [](char32_t c) { unget_wch(static_cast<wchar_t>(c)); };
    const std::optional<uint16_t> key = keyAfterEsc(next, putBack);
    timeout(-1);
    return key;
}

std::optional<uint16_t> biosKeyForCharacter(wint_t character) {
    if (character == 0x1B) return escOrAltKey();
    if (character == '\n') return kKeyEnter;  // Enter, should the terminal send LF
    if (character == 0x7F) return kKeyBackspace;
    if (character < 0x80) return host::biosKeyForAscii(static_cast<uint8_t>(character));
    if (auto cp437 = host::cp437ForUnicode(static_cast<char32_t>(character)))
        return static_cast<uint16_t>(*cp437);  // no scan code for keys beyond ASCII
    return std::nullopt;
}

}  // namespace

uint16_t waitForKey() {
    for (;;) {
        wint_t input;
        const int kind = get_wch(&input);
        if (kind == ERR) return kKeyEsc;  // the terminal is gone: leave the menu
        if (kind == KEY_CODE_YES && input == KEY_RESIZE) {
            erase();
            drawMachineScreen();
            continue;
        }
        const std::optional<uint16_t> key =
            kind == KEY_CODE_YES ? biosKeyForCursesKey(input) : biosKeyForCharacter(input);
        // Keys typed at a window too small for the menu would act unseen.
        if (key && (terminalLayout(LINES, COLS).fits || keyPassesWhileTooSmall(*key))) return *key;
    }
}

}  // namespace terminal
