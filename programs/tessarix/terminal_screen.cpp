// Starting and stopping ncurses, and drawing the text screen with the PC's colours.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include <stdexcept>

#include "platform/host/host_machine.h"
#include "programs/tessarix/terminal_layout.h"
#include "programs/tessarix/terminal_session.h"

namespace terminal {

namespace {

enum class ColourDepth { None, Eight, Sixteen };

// A null `screen` means not started; startTerminal and stopTerminal rely on that to be callable
// repeatedly. `depth` is chosen by defineColours and tells styleOf which pair numbering applies.
struct Session {
    SCREEN* screen = nullptr;
    ColourDepth depth = ColourDepth::None;
};
Session session;

// The PC palette's order (blue first) against curses' (red first).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// 16 foregrounds on 8 backgrounds (bit 7 of an attribute is blink, as mode 3 starts).
short sixteenColourPair(unsigned foreground, unsigned background) {
    // Yields 1 to 128, clear of pair 0, which is why defineColours asks for more than 128 pairs.
    // Yellow on blue (14 on 1) is 1 + 16 + 14 = 31.
    return static_cast<short>(1 + background * 16 + foreground);
}
// Pair 0 is the terminal's default, taken as light grey on black; the rest are defined.
short eightColourPair(unsigned foreground, unsigned background) {
    // Counting the foreground down puts light grey on black (7 on 0) at pair 0, so all 64
    // combinations fit in pairs 0 to 63.
    return static_cast<short>(background * 8 + (7 - foreground));
}

void defineColours() {
    // Leaving here keeps the depth at None, and styleOf then makes do with reverse and bold.
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS > 128) {
        session.depth = ColourDepth::Sixteen;
        // Bright colours lie 8 above their dark ones: foreground 9 becomes COLOR_BLUE + 8.
        for (unsigned bg = 0; bg < 8; ++bg)
            for (unsigned fg = 0; fg < 16; ++fg)
                init_pair(sixteenColourPair(fg, bg), static_cast<short>(kCursesColour[fg & 7] + (fg & 8)),
                          kCursesColour[bg]);
    } else if (COLOR_PAIRS >= 64) {
        session.depth = ColourDepth::Eight;
        // Pair 0 gets its colours here because the loop below skips it.
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        for (unsigned bg = 0; bg < 8; ++bg)
            for (unsigned fg = 0; fg < 8; ++fg)
                if (eightColourPair(fg, bg) != 0)
                    init_pair(eightColourPair(fg, bg), kCursesColour[fg], kCursesColour[bg]);
    }
}

// Attribute 0x9F splits into blink, background 1 and foreground 15; with eight colours that is
// pair 8 plus bold, since bold stands in for the bright half.
void styleOf(uint8_t attribute, attr_t& attrs, short& pair) {
    const unsigned fg = attribute & 0x0F;
    const unsigned bg = (attribute >> 4) & 0x07;
    attrs = (attribute & 0x80) ? A_BLINK : A_NORMAL;
    pair = 0;
    switch (session.depth) {
    case ColourDepth::Sixteen: pair = sixteenColourPair(fg, bg); break;
    case ColourDepth::Eight:
        pair = eightColourPair(fg & 7, bg);
        if (fg & 8) attrs |= A_BOLD;
        break;
    case ColourDepth::None:
        if (bg != 0) attrs |= A_REVERSE;
        if (fg & 8) attrs |= A_BOLD;
        break;
    }
}

// The glyphs need a UTF-8 locale even when the environment names none.
void chooseLocale() {
    // Must run before newterm, because ncurses takes the character encoding from the locale.
    setlocale(LC_ALL, "");
    if (strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

void startTerminal() {
    // The key wait calls this each time, so a running session is left as it is.
    if (session.screen) return;
    chooseLocale();
    set_escdelay(25);  // Esc must act at once, not after a second
    // Unlike initscr, which ends the process on failure, newterm returns null, so the caller can
    // still report the error.
    session.screen = newterm(nullptr, stdout, stdin);
    if (!session.screen) throw std::runtime_error("cannot open the terminal (is TERM set?)");
    // Control keys such as Ctrl-C now arrive as characters instead of raising signals. With nonl,
    // Enter stays CR, and keypad makes ncurses deliver the KEY_ codes that waitForKey translates.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    defineColours();
}

bool terminalStarted() { return session.screen != nullptr; }

void stopTerminal() {
    // Both exits of main come through here, even when no key was ever waited for.
    if (!session.screen) return;
    // The terminal's modes are restored while the SCREEN still exists; the null afterwards lets
    // startTerminal open a new one.
    endwin();
    delscreen(session.screen);
    session.screen = nullptr;
}

void drawMachineScreen() {
    const host::HostMachine& m = host::machine();
    const TerminalLayout layout = terminalLayout(LINES, COLS);
    // Also clears the margins and any size message, which the row writes below would not cover
    // after a resize.
    erase();
    if (!layout.fits) {
        curs_set(0);
        mvaddstr(layout.messageRow, layout.messageColumn, layout.message.c_str());
        refresh();
        return;
    }
    cchar_t line[host::kScreenColumns];
    for (int r = 0; r < host::kScreenRows; ++r) {
        for (int c = 0; c < host::kScreenColumns; ++c) {
            const host::Cell cell = host::cell(m.screen, static_cast<uint8_t>(r), static_cast<uint8_t>(c));
            attr_t attrs;
            short pair;
            styleOf(cell.attribute, attrs, pair);
            const wchar_t glyph[2] = {static_cast<wchar_t>(host::kCp437ToUnicode[cell.character]), L'\0'};
            setcchar(&line[c], glyph, attrs, pair, nullptr);
        }
        // Leaves the cursor alone, even in the last cell.
        mvadd_wchnstr(layout.top + r, layout.left, line, host::kScreenColumns);
    }
    // A cursor outside the 80x25 cells is hidden, as its position could fall in the margin or
    // outside the window.
    const bool showCursor =
        host::cursorVisible() && m.cursorRow < host::kScreenRows && m.cursorColumn < host::kScreenColumns;
    curs_set(showCursor ? 1 : 0);
    // Comes after the rows, since each row write first moves the curses cursor to its own start.
    if (showCursor) move(layout.top + m.cursorRow, layout.left + m.cursorColumn);
    refresh();
}

}  // namespace terminal
