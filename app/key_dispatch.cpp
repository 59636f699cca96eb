// Which command a key runs: the character code decides first; 00h and E0h mark an
// extended key, dispatched by its scan code. Keys without a command are ignored.
#include "app/key_dispatch.h"

#include "app/read_key.h"
#include "app/status_slot.h"
#include "browse/list_commands.h"
#include "launch/launch_script.h"
#include "platform/key_codes.h"
#include "screen/info_box.h"
#include "screen/list_window.h"
#include "screen/screen_layout.h"

namespace {

// A command returns whether the rows show something else now; the next turn then
// redraws them all.
using Command = bool (*)(Program&);

struct KeyCommand {
    uint8_t code;
    Command run;
};

// Cursor and paging keys move the cursor or the window only, which the list window sees
// by itself; they run on the browser directly.
using CursorCommand = void (*)(Browser&);

struct CursorKey {
    uint8_t code;
    CursorCommand run;
};

bool startTitle(Program& p) {
    const LaunchOutcome launch = writeLaunchScript(p.catalog, currentEntry(p.catalog, p.browser));
    if (launch == LaunchWritten) exitProgram(p.console, ExitLaunch, true);
    if (launch == LaunchFailed) setStatusMessage(p, kLaunchFailedMessage);
    return false;
}
bool quit(Program& p) { exitProgram(p.console, ExitQuit, true); }
bool toDos(Program& p) { exitProgram(p.console, ExitToDos, true); }
bool mark(Program& p) {
    const MarkOutcome marked = cycleMark(p.catalog, p.browser);
    setStatusMessage(p, marked.message);
    return marked.rowsChanged;
}
bool nextGenre(Program& p) { return nextGenreFilter(p.catalog, p.browser); }
bool openAll(Program& p) { return openAllGroups(p.catalog, p.browser); }
bool closeAll(Program& p) { return closeAllGroups(p.catalog, p.browser); }
bool left(Program& p) { return closeGroupOrGoToHeader(p.catalog, p.browser); }
bool right(Program& p) { return openGroup(p.catalog, p.browser); }

// The key that closes the info box is used up, whichever it is. drawScreen has the
// rows redrawn already.
bool info(Program& p) {
    clearBackground();
    showInfoBox();
    readKey();
    drawScreen(p.log.iniStatus, p.listWindow);
    return false;
}

constexpr KeyCommand kCharacterCommands[] = {
    {kCharEnter, startTitle}, {kCharEsc, quit},     {kCharSpace, mark},
    {kCharTab, nextGenre},    {kCharPlus, openAll}, {kCharMinus, closeAll},
};

constexpr CursorKey kCursorCommands[] = {
    {kScanUp, cursorUp}, {kScanDown, cursorDown}, {kScanHome, firstRow},
    {kScanEnd, lastRow}, {kScanPageUp, pageUp},   {kScanPageDown, pageDown},
};

constexpr KeyCommand kScanCommands[] = {
    {kScanLeft, left},
    {kScanRight, right},
    {kScanF1, info},
    {kScanF10, toDos},
};

template <size_t N>
bool runFromTable(const KeyCommand (&table)[N], uint8_t code, Program& p) {
    for (const KeyCommand& command : table) {
        if (command.code == code) {
            if (command.run(p)) forceListRedraw(p.listWindow);
            return true;
        }
    }
    return false;
}

bool runCursorCommand(uint8_t code, Browser& browser) {
    for (const CursorKey& command : kCursorCommands) {
        if (command.code == code) {
            command.run(browser);
            return true;
        }
    }
    return false;
}

}  // namespace

void dispatchKey(Program& p, uint16_t key) {
    const uint8_t character = characterCodeOf(key);
    if (character == kCharExtended || character == kCharExtendedGray) {
        const uint8_t scan = scanCodeOf(key);
        if (!runCursorCommand(scan, p.browser)) runFromTable(kScanCommands, scan, p);
        return;
    }
    if (character >= '0' && character <= '9') {
        firstCharacterSearch(p.catalog, p.browser, character);
        return;
    }
    const uint8_t upper = uint8_t(character & 0xDF);
    if (upper >= 'A' && upper <= 'Z') {
        firstCharacterSearch(p.catalog, p.browser, upper);
        return;
    }
    runFromTable(kCharacterCommands, character, p);
}
