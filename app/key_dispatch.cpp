// Which command a key runs: the character code decides first; 00h and E0h mark an
// extended key, dispatched by its scan code. Keys without a command are ignored.
#include "app/program.h"
#include "browse/list_commands.h"
#include "launch/launch_script.h"
#include "platform/key_codes.h"
#include "screen/list_window.h"
#include "screen/screen_layout.h"

namespace {

using Command = void (*)(Program&);

struct KeyCommand {
    uint8_t code;
    Command run;
};

void startTitle(Program& p) {
    writeLaunchScript(p.catalog, currentEntry(p.catalog, p.browser), p.console, p.view);
}
void quit(Program& p) { exitProgram(p.console, ExitQuit, true); }
void toDos(Program& p) { exitProgram(p.console, ExitToDos, true); }
void mark(Program& p) { cycleMark(p.catalog, p.browser, p.view); }
void nextGenre(Program& p) { nextGenreFilter(p.catalog, p.browser, p.view); }
void openAll(Program& p) { openAllGroups(p.catalog, p.browser, p.view); }
void closeAll(Program& p) { closeAllGroups(p.catalog, p.browser, p.view); }
void up(Program& p) { cursorUp(p.browser); }
void down(Program& p) { cursorDown(p.browser); }
void home(Program& p) { firstRow(p.browser); }
void end(Program& p) { lastRow(p.browser); }
void pgUp(Program& p) { pageUp(p.browser); }
void pgDn(Program& p) { pageDown(p.browser); }
void left(Program& p) { closeGroupOrGoToHeader(p.catalog, p.browser, p.view); }
void right(Program& p) { openGroup(p.catalog, p.browser, p.view); }

// The key that closes the info box is used up, whichever it is.
void info(Program& p) {
    clearBackground();
    showInfoBox();
    readKey();
    drawScreen(p.log.iniStatus, p.view);
}

constexpr KeyCommand kCharacterCommands[] = {
    {kCharEnter, startTitle}, {kCharEsc, quit},      {kCharSpace, mark},
    {kCharTab, nextGenre},    {kCharPlus, openAll}, {kCharMinus, closeAll},
};

constexpr KeyCommand kScanCommands[] = {
    {kScanUp, up},         {kScanDown, down},         {kScanHome, home},
    {kScanEnd, end},       {kScanPageUp, pgUp},       {kScanPageDown, pgDn},
    {kScanLeft, left},     {kScanRight, right},       {kScanF1, info},
    {kScanF10, toDos},
};

template <size_t N>
bool runFromTable(const KeyCommand (&table)[N], uint8_t code, Program& p) {
    for (const KeyCommand& command : table) {
        if (command.code == code) {
            command.run(p);
            return true;
        }
    }
    return false;
}

}  // namespace

void dispatchKey(Program& p, uint16_t key) {
    const uint8_t character = characterCodeOf(key);
    if (character == kCharExtended || character == kCharExtendedGray) {
        runFromTable(kScanCommands, scanCodeOf(key), p);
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
