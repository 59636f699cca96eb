// The launch script: which lines of a body reach _RUN.BAT and in what form, the titles
// that start nothing, the write and close failures that leave no file, and the exit
// that the main loop makes of a written script.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "launch/launch_script.h"
#include "platform/key_codes.h"
#include "tests/unit/catalog_test_support.h"
#include "tests/unit/program_test_support.h"

namespace {

using catalog_test::parseText;
using host_test::fileExists;
using host_test::readFile;
using host_test::writeFile;

const std::string kBom = "\xEF\xBB\xBF";
const std::string kCannotWrite = "_RUN.BAT konnte nicht erstellt werden!";

std::string messageText(StatusMessage message) {
    if (!isPending(message)) return "";
    const CountedString text = statusText(message);
    return std::string(countedText(text), countedText(text) + countedLength(text));
}

// What one Enter on one entry left behind.
struct Outcome {
    LaunchOutcome launch;
    std::optional<std::string> runBat;  // none: no _RUN.BAT
};

class LaunchScript : public host_test::HostMachineTest {
protected:
    Outcome launch(Catalog& catalog, EntryNumber n) {
        Outcome outcome;
        outcome.launch = writeLaunchScript(catalog, catalog.entries[n]);
        outcome.runBat = readFile("_RUN.BAT");
        EXPECT_EQ(host::openHandles(), openHandlesAfter_);
        EXPECT_EQ(host::zeroByteWrites(), 0u);
        return outcome;
    }
    Outcome launch(const std::string& ini, EntryNumber n = 1) {
        parsed_ = parseText(ini);
        return launch(*parsed_.catalog, n);
    }

    catalog_test::ParsedText parsed_;
    uint32_t openHandlesAfter_ = 0;  // a failed close leaves its handle open
};

TEST_F(LaunchScript, CommandLinesAreCopiedRawEachEndedByCrLf) {
    const std::string longCommand = "ECHO " + std::string(195, 'x');  // 200 bytes
    struct Case {
        const char* what;
        std::string ini;
        std::string runBat;
    };
    const Case cases[] = {
        {"REM before, comment between", "[Doom]\r\nREM Start\r\nCD DOOM\r\n; Kommentar\r\n\r\nDOOM.EXE\r\n",
         "CD DOOM\r\nDOOM.EXE\r\n"},
        {"indented", "[A]\r\n  CD X\r\n\tRUN\r\n", "  CD X\r\n\tRUN\r\n"},
        {"BOM at the line start", "[A]\r\n" + kBom + "CD X\r\n", "CD X\r\n"},
        {"two blanks, BOM, command", "[A]\r\n  " + kBom + "ECHO\r\n", "ECHO\r\n"},
        {"trailing blanks", "[A]\r\nCD X  \t\r\n", "CD X  \t\r\n"},
        {"LF only", "[A]\nCD X\n; c\nRUN\n", "CD X\r\nRUN\r\n"},
        {"lone CR", "[A]\rCD X\rRUN\r", "CD X\r\nRUN\r\n"},
        {"last line without line end", "[A]\r\nCD X\r\nRUN", "CD X\r\nRUN\r\n"},
        {"longer than 127 bytes", "[A]\r\n" + longCommand + "\r\n", longCommand + "\r\n"},
        {"UTF-8 stays UTF-8",
         "[A]\r\nECHO Gr\xC3\xB6\xC3\x9F"
         "e\r\n",
         "ECHO Gr\xC3\xB6\xC3\x9F"
         "e\r\n"},
        {"REM only with a blank after it", "[A]\r\nrem:\r\nREM\r\nREMARK 1\r\n", "rem:\r\nREMARK 1\r\n"},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        const Outcome outcome = launch(c.ini);
        EXPECT_EQ(outcome.launch, LaunchWritten) << c.what;
        EXPECT_EQ(outcome.runBat, c.runBat) << c.what;
    }
}

TEST_F(LaunchScript, OnlyTheChosenTitlesBodyIsWritten) {
    const std::string ini =
        "[A]\r\nA.EXE\r\n[B]\r\nCD B\r\nB.EXE\r\n; danach\r\nREM auch\r\n[C]\r\nC.EXE\r\n";
    EXPECT_EQ(launch(ini, 2).runBat, "CD B\r\nB.EXE\r\n");
}

// The body's end is the end of the range: what lies behind it is never read, even the
// rest of a line that the body cuts.
TEST_F(LaunchScript, NothingBeyondTheBodyIsRead) {
    auto catalog = catalog_test::freshCatalog();
    catalog_test::putIniText(*catalog, "[A]\r\nCD A\r\nCD B\r\n");
    catalog->entryCount = 1;
    CatalogEntry& entry = catalog->entries[1];
    entry.bodyStart = 5;
    for (auto [length, runBat] : {std::pair{6, "CD A\r\n"}, std::pair{3, "CD \r\n"}}) {
        host::resetMachine();
        entry.bodyLength = uint16_t(length);
        EXPECT_EQ(launch(*catalog, 1).runBat, runBat) << length;
    }
}

TEST_F(LaunchScript, AnOldScriptIsReplaced) {
    writeFile("_RUN.BAT", "ALT.EXE\r\nNOCH.EXE\r\nMEHR.EXE\r\n");
    EXPECT_EQ(launch("[A]\r\nNEU.EXE\r\n").runBat, "NEU.EXE\r\n");
}

TEST_F(LaunchScript, GroupsAndTitlesWithoutCommandsStartNothing) {
    struct Case {
        const char* ini;
        EntryNumber entry;
    };
    const Case cases[] = {
        {"[+Gruppe]\r\n[In der Gruppe]\r\nRUN\r\n[-]\r\n", 1},
        {"[A]\r\n; nur Kommentar\r\nREM und REM\r\n\r\n  \t\r\n\x01 RUN\r\n[B]\r\nRUN\r\n", 1},
        {"[A]\r\n", 1},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        writeFile("_RUN.BAT", "ALT.EXE\r\n");  // not even truncated
        const Outcome outcome = launch(c.ini, c.entry);
        EXPECT_EQ(outcome.launch, LaunchNothing) << c.ini;
        EXPECT_EQ(outcome.runBat, "ALT.EXE\r\n") << c.ini;
    }
}

// Three commands make six writes: text, CR LF, text, CR LF, ...
TEST_F(LaunchScript, AFailedWriteLeavesNoScriptAndPostsTheMessage) {
    struct Case {
        const char* what;
        host::FaultOp op;
        uint32_t skip;
    };
    const Case cases[] = {
        {"create fails", host::FaultOp::Create, 0},
        {"first text", host::FaultOp::Write, 0},
        {"first CR LF", host::FaultOp::Write, 1},
        {"disk full after the first line", host::FaultOp::Write, 2},
        {"last CR LF", host::FaultOp::Write, 5},
        {"short text", host::FaultOp::Short, 2},
        {"short CR LF", host::FaultOp::Short, 3},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        writeFile("_RUN.BAT", "ALT.EXE\r\n");
        host::addFault(c.op, "_RUN.BAT", c.skip, 1);
        const Outcome outcome = launch("[A]\r\nCD A\r\nREM x\r\nSETUP\r\nA.EXE\r\n");
        EXPECT_EQ(outcome.launch, LaunchFailed) << c.what;
        // A failed create keeps the old file; any later failure deletes the new one.
        if (c.op == host::FaultOp::Create) EXPECT_EQ(outcome.runBat, "ALT.EXE\r\n") << c.what;
        else EXPECT_EQ(outcome.runBat, std::nullopt) << c.what;
    }
}

// After a refused close the script's tail may never reach the disk: it is deleted, as
// after a failed write, and the menu goes on.
TEST_F(LaunchScript, AFailedCloseIsAFailedLaunch) {
    writeFile("_RUN.BAT", "ALT.EXE\r\n");
    host::addFault(host::FaultOp::Close, "_RUN.BAT");
    openHandlesAfter_ = 1;  // the refused close keeps its handle
    const Outcome outcome = launch("[A]\r\nA.EXE\r\n");
    EXPECT_EQ(outcome.launch, LaunchFailed);
    EXPECT_EQ(outcome.runBat, std::nullopt);
    EXPECT_EQ(host::handlesLeftOpen(), 0u);
    host::closeAllHandles();
}

// Through the main loop: a full disk leaves the menu running, the next Enter starts over.
TEST_F(LaunchScript, TheMenuGoesOnAfterAFailureAndEnterTriesAgain) {
    writeFile("TESSARIX.INI", "[+G]\r\n[Doom]\r\nX\r\n[-]\r\n[Quake]\r\nCD Q\r\nQUAKE.EXE\r\n");
    host::setBreakCheck(true);
    host::addFault(host::FaultOp::Write, "_RUN.BAT", 2, 1);  // the second line's text
    auto program = program_test::freshProgram();
    std::string messageAtSecondEnter;
    bool scriptGoneThen = false;
    const uint16_t keys[] = {kKeyEnter, kKeyDown, kKeyEnter, kKeyEnter};  // group header, Quake twice
    size_t next = 0;
    host::machine().keySource = [&] {
        if (next == 3) {
            messageAtSecondEnter = messageText(program->status);
            scriptGoneThen = !fileExists("_RUN.BAT");
        }
        return next < 4 ? keys[next++] : kKeyEsc;
    };
    EXPECT_EQ(program_test::exitCodeOf([&] { runProgram(*program); }), 0);
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(messageAtSecondEnter, kCannotWrite);
    EXPECT_TRUE(scriptGoneThen);
    EXPECT_EQ(readFile("_RUN.BAT"), "CD Q\r\nQUAKE.EXE\r\n");
    EXPECT_TRUE(program_test::screenIsCleared(host::screenDump()));
    EXPECT_TRUE(host::cursorVisible());
    EXPECT_TRUE(host::breakCheck());
    EXPECT_EQ(host::vector(0x1B), host::kBiosCtrlBreakVector);
    EXPECT_EQ(host::openHandles(), 0u);
}

}  // namespace
