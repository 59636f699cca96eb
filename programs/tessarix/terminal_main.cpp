// tessarix: the menu in this terminal, on the files of the current directory.
#include <stdio.h>

#include <stdexcept>
#include <string>

#include "app/tessarix_main.h"
#include "platform/host/host_machine.h"
#include "programs/tessarix/terminal_session.h"

namespace {

uint16_t terminalKeyWait() {
    terminal::startTerminal();
    terminal::drawMachineScreen();
    return terminal::waitForKey();
}

// What the program printed stays readable after the screen has closed, as on DOS.
void showConsoleOutput() {
    const std::string text = host::cp437ToUtf8(host::consoleOutput(), true);
    fwrite(text.data(), 1, text.size(), stdout);
    fflush(stdout);
}

}  // namespace

int main() {
    host::resetMachine();
    host::HostMachine& m = host::machine();
    m.recordDumps = false;
    m.keySource = terminalKeyWait;
    try {
        tessarixMain();
    } catch (const host::ProgramExit& exit) {
        terminal::stopTerminal();
        showConsoleOutput();
        return exit.code;
    } catch (const std::exception& error) {
        terminal::stopTerminal();
        showConsoleOutput();
        fprintf(stderr, "tessarix: %s\n", error.what());
        return 1;
    }
}
