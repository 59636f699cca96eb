// Start-up: what an earlier run left behind, the console set-up, the two start-up
// failures and their messages, and the exits that put the console back.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "tests/unit/host_test_support.h"
#include "tests/unit/program_test_support.h"

using host_test::fileExists;
using host_test::readFile;
using host_test::writeFile;
using program_test::freshProgram;
using program_test::runWithKeys;

namespace {

// Loads as a single entry: a section name and one line below it.
const std::string kOneTitle = "[Doom]\r\nDOOM.EXE\r\n";

// The tests lay out the files first and then run the program from its start, so what they find
// afterwards includes the effects of both start-up and exit.
class ProgramStart : public host_test::HostMachineTest {};

TEST_F(ProgramStart, MissingIniPrintsItsMessageAndEndsWithOne) {
    writeFile("TESSARIX.LOG", "old log\r\n");  // from an earlier run: nothing to report now
    auto program = freshProgram();
    EXPECT_EQ(runWithKeys(*program, {}), 1);
    EXPECT_EQ(host::consoleOutput(), "TESSARIX.INI nicht gefunden oder nicht lesbar!\r\n");
    // The message has 46 characters, and 34 blanks fill the row up to 80 columns.
    EXPECT_EQ(host::rowText(0), "TESSARIX.INI nicht gefunden oder nicht lesbar!" + std::string(34, ' '));
    EXPECT_FALSE(fileExists("TESSARIX.LOG"));
    EXPECT_EQ(host::keysServed(), 0u);
    EXPECT_EQ(host::videoModeSets(), 1u) << "the exit keeps the message on screen";
}

TEST_F(ProgramStart, IniWithoutTitlesPrintsTheCodePage437Message) {
    // A file counts as empty of titles in several ways: no bytes at all, just Ctrl-Z, a group with
    // nothing in it, or a comment.
    const char* const inis[] = {"", "\x1a\x1a", "[+Gruppe]\r\n[-]\r\n", "; nur ein Kommentar\r\n"};
    for (const char* ini : inis) {
        host::resetMachine();
        writeFile("TESSARIX.INI", ini);
        auto program = freshProgram();
        EXPECT_EQ(runWithKeys(*program, {}), 1) << ini;
        // The console gets the code page byte 84h for ä, while rowText gives the screen back as
        // UTF-8. In the row it is one column, so the text is 33 wide.
        EXPECT_EQ(host::consoleOutput(), "TESSARIX.INI enth\x84lt keine Titel!\r\n") << ini;
        EXPECT_EQ(host::rowText(0, 0, 33), "TESSARIX.INI enthält keine Titel!");
    }
}

TEST_F(ProgramStart, UnreadableIniKeepsTheReadErrorInTheLog) {
    writeFile("TESSARIX.INI", kOneTitle);
    // The file exists and the fault hits the read. The user sees the same message as for a missing
    // file; the log is what tells the two apart.
    host::addFault(host::FaultOp::Read, "TESSARIX.INI");
    auto program = freshProgram();
    EXPECT_EQ(runWithKeys(*program, {}), 1);
    EXPECT_EQ(host::consoleOutput(), "TESSARIX.INI nicht gefunden oder nicht lesbar!\r\n");
    EXPECT_EQ(readFile("TESSARIX.LOG"), "TESSARIX.INI - DIAGNOSE\r\n\r\n  Datei: Lesefehler bei der INI\r\n");
    EXPECT_EQ(host::openHandles(), 0u);
}

TEST_F(ProgramStart, StaleLaunchScriptIsGoneWhicheverWayTheUserLeaves) {
    for (uint16_t key : {kKeyEsc, kKeyF10}) {
        host::resetMachine();
        writeFile("TESSARIX.INI", kOneTitle);
        // Neither key starts a title, so the script can be missing afterwards only if the old one
        // was deleted.
        writeFile("_RUN.BAT", "DOOM.EXE\r\n");
        auto program = freshProgram();
        runWithKeys(*program, {key});
        EXPECT_FALSE(fileExists("_RUN.BAT"));
    }
}

TEST_F(ProgramStart, InterruptedSaveIsCompletedBeforeLoading) {
    // There is a TMP but no INI, as after a save that stopped between removing the old file and
    // renaming the new one. The TMP has to become the INI before the INI is read, or the run would
    // end with 1 and no entry.
    writeFile("TESSARIX.TMP", kOneTitle);
    auto program = freshProgram();
    EXPECT_EQ(runWithKeys(*program, {kKeyEsc}), 2);
    EXPECT_EQ(readFile("TESSARIX.INI"), kOneTitle);
    EXPECT_FALSE(fileExists("TESSARIX.TMP"));
    EXPECT_EQ(program->catalog.entryCount, 1);
}

TEST_F(ProgramStart, TmpBesideAnIniIsLeftAlone) {
    writeFile("TESSARIX.INI", kOneTitle);
    // The two files differ in content, so the checks show which one was used: with an INI present,
    // the TMP neither replaces it nor is deleted.
    writeFile("TESSARIX.TMP", "[Quake]\r\n");
    auto program = freshProgram();
    EXPECT_EQ(runWithKeys(*program, {kKeyEsc}), 2);
    EXPECT_EQ(readFile("TESSARIX.INI"), kOneTitle);
    EXPECT_EQ(readFile("TESSARIX.TMP"), "[Quake]\r\n");
}

TEST_F(ProgramStart, ConsoleIsPreparedForTheMenu) {
    writeFile("TESSARIX.INI", kOneTitle);
    // Switched on beforehand, so that finding it off in the menu shows that start-up did it.
    host::setBreakCheck(true);
    auto program = freshProgram();
    host::setScriptedKeys({kKeyEsc});
    bool sawMenuState = false;
    // The menu waits for a key inside this call, which gives the test a look at the machine while
    // the program is still running; the returned Esc then ends it.
    host::machine().keySource = [&] {
        // Checked at the first key wait, while the menu runs.
        EXPECT_EQ(host::vector(0x23), host::kHostCtrlCHandler);
        // 24h is the DOS vector for critical errors and 1Bh the BIOS vector for Ctrl-Break.
        EXPECT_EQ(host::vector(0x24), host::kHostCriticalErrorHandler);
        EXPECT_EQ(host::vector(0x1B), host::kHostCtrlBreakHandler);
        EXPECT_FALSE(host::breakCheck());
        EXPECT_EQ(host::videoMode(), 3);
        EXPECT_FALSE(host::cursorVisible());
        sawMenuState = true;
        return kKeyEsc;
    };
    EXPECT_EQ(program_test::exitCodeOf([&] { runProgram(*program); }), 2);
    // Without this flag the test would pass even if the key source were never called and none of
    // its checks had run.
    EXPECT_TRUE(sawMenuState);
}

// Esc and F10 reset the screen and put Ctrl-Break checking and its vector back.
TEST_F(ProgramStart, ExitsFromTheMenuRestoreTheConsole) {
    struct Case {
        uint16_t key;
        int exitCode;
        bool breakCheckBefore;
    };
    // Esc appears with the break check both on and off, so the exit has to restore the earlier
    // state and not a fixed one.
    for (const Case& c : {Case{kKeyEsc, 2, true}, Case{kKeyF10, 1, false}, Case{kKeyEsc, 2, false}}) {
        host::resetMachine();
        writeFile("TESSARIX.INI", kOneTitle);
        host::setBreakCheck(c.breakCheckBefore);
        auto program = freshProgram();
        EXPECT_EQ(runWithKeys(*program, {c.key}), c.exitCode);
        EXPECT_TRUE(program_test::screenIsCleared(host::screenDump()));
        EXPECT_TRUE(host::cursorVisible());
        EXPECT_EQ(host::breakCheck(), c.breakCheckBefore);
        // Under DOS a vector left pointing into an ended program would jump into memory that may
        // since hold something else.
        EXPECT_EQ(host::vector(0x1B), host::kBiosCtrlBreakVector);
        EXPECT_EQ(host::openHandles(), 0u);
        // A DOS write of zero bytes cuts the file off at its current position, so none may occur.
        EXPECT_EQ(host::zeroByteWrites(), 0u);
    }
}

TEST_F(ProgramStart, StatusDecidedAfterLoading) {
    struct Case {
        const char* ini;
        IniStatus status;
        bool logWritten;
    };
    // The same title inside and outside a group gives CleanWithDuplicates and no log. The last
    // text repeats a title at the same level and has an empty section name, which makes it
    // Problems and writes the log.
    const Case cases[] = {
        {"[Doom]\r\n[Quake]\r\n", Clean, false},
        {"[Doom]\r\n[+G]\r\n[Doom]\r\n[-]\r\n", CleanWithDuplicates, false},
        {"[Doom]\r\n[Doom]\r\n[]\r\n", Problems, true},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        writeFile("TESSARIX.INI", c.ini);
        // An old log lies ready, so in the two cases without a log its absence shows that start-up
        // removed it.
        writeFile("TESSARIX.LOG", "old");
        auto program = freshProgram();
        EXPECT_EQ(runWithKeys(*program, {kKeyEsc}), 2) << c.ini;
        EXPECT_EQ(program->log.iniStatus, c.status) << c.ini;
        EXPECT_EQ(fileExists("TESSARIX.LOG"), c.logWritten) << c.ini;
    }
}

}  // namespace
