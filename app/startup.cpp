// Start-up: console and interrupts, leftovers of the last run, the catalogue, the screen.
#include "app/startup.h"

#include "app/main_loop.h"
#include "catalog/ini_load.h"
#include "common/file_names.h"
#include "persist/save_markers.h"
#include "screen/screen_layout.h"

namespace {

// Code page 437 ("\x84" is ä), with the "$" that the DOS print call needs.
constexpr char kIniUnreadable[] = "TESSARIX.INI nicht gefunden oder nicht lesbar!\r\n$";
constexpr char kNoTitles[] = "TESSARIX.INI enth\x84lt keine Titel!\r\n$";

// Start-up failures leave the message on the cleared screen for the DOS prompt.
[[noreturn]] void failStart(const Program& program, const char* message) {
    dosPrint(message);
    exitProgram(program.console, ExitToDos, false);
}

}  // namespace

void startProgram(Program& program) {
    Catalog& catalog = program.catalog;
    dosSetVector(0x23, ctrlCHandler());
    dosSetVector(0x24, criticalErrorHandler());
    program.console.savedBreakHandler = dosGetVector(0x1B);
    dosSetVector(0x1B, ctrlBreakHandler());
    program.console.savedBreakCheck = dosGetBreakCheck();
    dosSetBreakCheck(false);
    biosSetVideoMode(3);
    dosDelete(kLaunchFileName);  // a missing file is no error
    recoverPendingSave();        // completes a save whose last rename never happened

    if (!loadJudgedCatalog(catalog, program.log)) failStart(program, kIniUnreadable);
    if (catalog.titleCount == 0) failStart(program, kNoTitles);

    Browser& browser = program.browser;
    browser.matchingTitleCount = catalog.titleCount;
    buildVisibleList(catalog, browser);
    browser.cursorRow = 1;
    browser.topRow = 1;
    biosSetCursorShape(0x2000);
    drawScreen(program.log.iniStatus, program.listWindow);
}

void runProgram(Program& program) {
    startProgram(program);
    runMainLoop(program);
}
