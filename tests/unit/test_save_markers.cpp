// Saving marks: the file a save writes, the size limits, every failing step with the files
// it leaves, and the rename that is retried before the next save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "catalog/ini_load.h"
#include "persist/save_markers.h"
#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"
#include "tests/unit/catalog_test_support.h"
#include "tests/unit/program_test_support.h"

namespace {

using host::FaultOp;
using host_test::directoryNames;
using host_test::readFile;
using host_test::writeFile;

// These are code page 437 bytes: 0x81 is ü, and in kTooLarge 0x94 is ö and 0xE1 is ß. The literals
// are split because a hex escape swallows every hex digit after it, so the "b" of "bernommen"
// would otherwise become part of the escape.
const std::string kSaveFailed =
    "Speichern fehlgeschlagen - Markierung nicht \x81"
    "bernommen!";
const std::string kRenameFailed = "Umbenennen fehlgeschlagen - Daten liegen in TESSARIX.TMP!";
const std::string kTooLarge =
    "INI gr\x94\xE1"
    "er als 32 KB - Marker werden nicht gespeichert!";

// A save fills the TMP, reads its length back, deletes the INI and renames the TMP to it. That
// order decides which of the two names a test finds after a fault.
const std::string kIni = "TESSARIX.INI";
const std::string kTmp = "TESSARIX.TMP";

std::string messageText(StatusMessage message) {
    if (!isPending(message)) return "";
    const CountedString text = statusText(message);
    // The text carries its own length, so the string is built from a pointer range and not from a
    // terminator.
    return std::string(countedText(text), countedText(text) + countedLength(text));
}

// New levels by EntryNumber, set after loading.
using Levels = std::map<EntryNumber, MarkerLevel>;

// What one save did.
struct Outcome {
    // Also true when only the final rename failed: the marks are on disk then, but in the TMP, and
    // `message` says so. Tests therefore check both fields.
    bool saved;
    std::string message;  // "" for none
};

// Tests call load() before save(), which works on the catalog that load() made. A test with
// several cases loads again for each one, which replaces both the catalog and the reference text.
class SaveMarkers : public host_test::HostMachineTest {
protected:
    // Loads `ini` from TESSARIX.INI as start-up does; the log it may leave is removed, so
    // that only the two files of a save remain to be looked at.
    void load(const std::string& ini) {
        writeFile(kIni, ini);
        catalog_ = catalog_test::freshCatalog();
        DiagLog log = catalog_test::freshLog();
        // ASSERT_TRUE can only be used in a function returning void, which is why the catalog is
        // handed over through a member.
        ASSERT_TRUE(loadCatalog(*catalog_, log));
        finishLog(log);
        std::filesystem::remove("TESSARIX.LOG");
        // Taken after loading, as the reference that save() compares the buffer with.
        loadedText_ = bufferText();
    }

    // Sets only the levels named in `levels`; the others keep what loading or an earlier save()
    // gave them. An empty map therefore saves the marks unchanged. The two checks at the end run
    // for every save in this fixture.
    Outcome save(const Levels& levels = {}) {
        for (auto [entry, level] : levels) catalog_->markerLevels[entry] = level;
        const SaveOutcome saved = saveMarkers(*catalog_);
        const Outcome outcome{saved.saved, messageText(saved.message)};
        EXPECT_EQ(bufferText(), loadedText_) << "the loaded text was changed";
        // Under DOS a write of zero bytes cuts or extends the file at the current position, so an
        // entry with level 0 must not lead to an empty write.
        EXPECT_EQ(host::zeroByteWrites(), 0u);
        return outcome;
    }

    // Built from a pointer range, so bytes such as Ctrl-Z are compared as well.
    std::string bufferText() const {
        return std::string(catalog_->iniBuffer, catalog_->iniBuffer + catalog_->storedEnd);
    }

    std::unique_ptr<Catalog> catalog_;
    std::string loadedText_;
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST_F(SaveMarkers, OnlyTheMarksAfterTheEntriesHeaderBracketsChange) {
    const std::string bom = "\xEF\xBB\xBF";
    // Fills the entry table completely, so a header behind it gets no entry and has to be copied
    // as plain text.
    const std::string fullTable = repeated("[T]\r\n", kMaxEntries);
    struct Case {
        const char* what;
        std::string ini;
        Levels levels;
        std::string written;
    };
    // Levels go by entry number, and group headers count while "[-]" does not. In the first case
    // Doom is 1, the group 2 and Quake 3; "[Bad]!!!!" is discarded and keeps its four marks. In
    // the third case G is 1, A is 2 and B is 3. A group's own marks vanish with any save.
    const Case cases[] = {
        {"title, group, grouped title, group end, discarded header",
         "[Doom]!!  \r\n[+Shooter]!\r\n[Quake]\r\n[-]!!\r\n[Bad]!!!!\r\n",
         {{1, 1}, {3, 3}},
         "[Doom]!  \r\n[+Shooter]\r\n[Quake]!!!\r\n[-]!!\r\n[Bad]!!!!\r\n"},
        {"raised from 2 to 3, lowered to 0",
         "[A]!!\r\nCD A\r\n[B]!!!\r\nCD B\r\n",
         {{1, 3}, {2, 0}},
         "[A]!!!\r\nCD A\r\n[B]\r\nCD B\r\n"},
        {"group marks go at the first save of another title",
         "[+G]!!\r\n[A]\r\n[-]\r\n[B]\r\n",
         {{3, 1}},
         "[+G]\r\n[A]\r\n[-]\r\n[B]!\r\n"},
        {"unchanged levels are written as they are",
         "[A];x\r\n; c!\r\n[B;Action]!\r\n",
         {},
         "[A];x\r\n; c!\r\n[B;Action]!\r\n"},
        {"last header without a line end", "[A]\r\nCD A\r\n[B]", {{2, 3}}, "[A]\r\nCD A\r\n[B]!!!"},
        {"last marks without a line end, Ctrl-Z behind", "[A]!!\x1a\x1a", {{1, 1}}, "[A]!\x1a\x1a"},
        {"no marks, no line end, Ctrl-Z behind", "[A]\x1a", {{1, 2}}, "[A]!!\x1a"},
        {"blanks after the marks stay", "[A]!! \t\r\n[B]! \r\n", {{1, 3}, {2, 0}}, "[A]!!! \t\r\n[B] \r\n"},
        {"a next line starting with ! keeps it",
         "[A]\r\n!!\r\n[B]\n!x\n[C]\r!\r",
         {{1, 1}, {2, 2}, {3, 3}},
         "[A]!\r\n!!\r\n[B]!!\n!x\n[C]!!!\r!\r"},
        {"the last bracket of the header", "[a]b]!\r\n", {{1, 2}}, "[a]b]!!\r\n"},
        {"BOM before the header, text before the first one",
         bom + "CD X\r\n" + bom + "[A]!\r\n",
         {{1, 0}},
         bom + "CD X\r\n" + bom + "[A]\r\n"},
        {"a 129th header and the rest are copied",
         fullTable + "[Rest]!!\r\n[+G]!\r\n",
         {{128, 1}},
         repeated("[T]\r\n", kMaxEntries - 1) + "[T]!\r\n[Rest]!!\r\n[+G]!\r\n"},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        load(c.ini);
        const Outcome outcome = save(c.levels);
        EXPECT_TRUE(outcome.saved) << c.what;
        EXPECT_EQ(outcome.message, "") << c.what;
        EXPECT_EQ(readFile(kIni), c.written) << c.what;
        // The TMP must be gone too, since its rename turned it into the INI.
        EXPECT_EQ(directoryNames(), std::set<std::string>{kIni}) << c.what;
        EXPECT_FALSE(catalog_->renamePending) << c.what;
        EXPECT_EQ(host::openHandles(), 0u) << c.what;
    }
}

// Each save starts from the loaded text, so the levels saved before are written again.
TEST_F(SaveMarkers, EverySaveWritesAllCurrentLevels) {
    load("[A]\r\n[B]!\r\n[C]\r\n");
    ASSERT_TRUE(save({{1, 1}}).saved);
    // Names only C. A's level 1 is still in the catalog from the first save, and B's comes from
    // the file.
    ASSERT_TRUE(save({{3, 2}}).saved);
    EXPECT_EQ(readFile(kIni), "[A]!\r\n[B]!\r\n[C]!!\r\n");
}

TEST_F(SaveMarkers, ANewFileOfMoreThan32768BytesIsRefused) {
    // Exactly 32768 bytes, with one mark on A.
    const std::string ini = "[A]!\r\n; " + std::string(32758, 'x') + "\r\n";
    // 8 bytes up to the blank after the semicolon, 32758 times "x" and 2 bytes of line end.
    ASSERT_EQ(ini.size(), 32768u);
    struct Case {
        MarkerLevel level;
        bool saved;
        std::string message;
        size_t size;  // of TESSARIX.INI afterwards
    };
    // The limit itself is still allowed. Level 2 would give 32769 bytes and is refused, so the old
    // 32768 bytes stay; level 1 gives 32768 and level 0 gives 32767.
    const Case cases[] = {{2, false, kTooLarge, 32768}, {1, true, "", 32768}, {0, true, "", 32767}};
    for (const Case& c : cases) {
        host::resetMachine();
        load(ini);
        const Outcome outcome = save({{1, c.level}});
        EXPECT_EQ(outcome.saved, c.saved) << unsigned{c.level};
        EXPECT_EQ(outcome.message, c.message) << unsigned{c.level};
        EXPECT_EQ(directoryNames(), std::set<std::string>{kIni}) << unsigned{c.level};
        EXPECT_EQ(readFile(kIni).value_or("").size(), c.size) << unsigned{c.level};
    }
    // The file is the one from the last case, where level 0 took the mark away.
    EXPECT_EQ(readFile(kIni)->substr(0, 5), "[A]\r\n");
}

TEST_F(SaveMarkers, AnIniThatWasCutAtLoadingIsNeverTouched) {
    // 40009 bytes, more than loading keeps. A save writes from the loaded text, so it would lose
    // the rest of the file.
    const std::string ini = "[A]\r\n; " + std::string(40000, 'x') + "\r\n";
    load(ini);
    ASSERT_TRUE(catalog_->iniTooLarge);
    host::addFault(FaultOp::Create, kTmp);  // only to see that no create is tried
    // The second press shows that the refusal is repeated and not just given once.
    for (int press = 0; press < 2; ++press) {
        const Outcome outcome = save({{1, 1}});
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.message, kTooLarge);
    }
    // `seen` counts the calls that match the rule, so 0 means that the save stopped before
    // creating anything.
    EXPECT_EQ(host::machine().faults[0].seen, 0u);
    EXPECT_EQ(directoryNames(), std::set<std::string>{kIni});
    EXPECT_EQ(readFile(kIni), ini);
}

TEST_F(SaveMarkers, AnIniDeletedMeanwhileIsWrittenAnew) {
    load("[A]\r\nCD A\r\n");
    // The text comes from the buffer, so the old file is not needed, and finding nothing to delete
    // is no failure. Compare the read-only case below, where the failing delete does stop the
    // save.
    std::filesystem::remove(kIni);
    const Outcome outcome = save({{1, 2}});
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(readFile(kIni), "[A]!!\r\nCD A\r\n");
}

// A stale TESSARIX.TMP from an interrupted save is present; whatever step fails, the INI
// keeps its content and no TESSARIX.TMP is left.
TEST_F(SaveMarkers, AFailingStepLeavesTheIniAsItWasAndNoTmp) {
    // Writes with A at level 1: "[A]", "!", "\r\n[B]", "!!", "\r\nCD B\r\n".
    const std::string ini = "[A]!!\r\n[B]\r\nCD B\r\n";
    struct Case {
        const char* what;
        FaultOp op;
        std::string name;
        // Matching calls let through before the fault. Among the five writes listed above, 1 hits
        // the mark of A, 2 hits "\r\n[B]" and 4 hits the last one.
        uint32_t skip;
        uint16_t error;
        uint32_t handlesLeft;     // a failed close keeps its handle
        // Needed for the Lie rules: the program cannot notice them while writing, so all five
        // writes are made and `seen` ends at 5 instead of skip + 1.
        uint32_t callsAsked = 0;  // of the rule's kind; 0: the save stops at the fault
    };
    // The second Close case skips one call because the TMP is closed twice, once after writing and
    // once after the length check. A short write of the single "!" stores nothing and reports no
    // error, so the count returned has to be compared.
    const Case cases[] = {
        {"create", FaultOp::Create, kTmp, 0, 5, 0},
        {"first write", FaultOp::Write, kTmp, 0, 29, 0},
        {"marks write", FaultOp::Write, kTmp, 1, 5, 0},
        {"last write", FaultOp::Write, kTmp, 4, 5, 0},
        {"short write", FaultOp::Short, kTmp, 2, 0, 0},
        {"one mark written as none", FaultOp::Short, kTmp, 1, 0, 0},
        {"short last write", FaultOp::Short, kTmp, 4, 0, 0},
        {"close", FaultOp::Close, kTmp, 0, 5, 1},
        // The disk says yes but keeps less: only reading the length back shows it.
        {"a write that stores half", FaultOp::Lie, kTmp, 2, 0, 0, 5},
        {"a mark that is not stored", FaultOp::Lie, kTmp, 1, 0, 0, 5},
        {"opening TMP to check it", FaultOp::Open, kTmp, 0, 5, 0},
        {"seeking to TMP's end", FaultOp::Seek, kTmp, 0, 5, 0},
        {"closing TMP after the check", FaultOp::Close, kTmp, 1, 5, 1},
        {"read-only INI", FaultOp::Delete, kIni, 0, 5, 0},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        load(ini);
        // Written after loading, so the save meets it. Even when the create fails, this old file
        // has to be removed.
        writeFile(kTmp, "[Alt]\r\n");
        // The 1 makes the rule fire once, so the clean-up after it is not disturbed. The machine
        // was reset just before, which is why this rule is faults[0].
        host::addFault(c.op, c.name, c.skip, 1, c.error);
        const Outcome outcome = save({{1, 1}, {2, 2}});
        EXPECT_FALSE(outcome.saved) << c.what;
        EXPECT_EQ(outcome.message, kSaveFailed) << c.what;
        EXPECT_EQ(directoryNames(), std::set<std::string>{kIni}) << c.what;
        EXPECT_EQ(readFile(kIni), ini) << c.what;
        EXPECT_FALSE(catalog_->renamePending) << c.what;
        EXPECT_EQ(host::openHandles(), c.handlesLeft) << c.what;
        EXPECT_EQ(host::machine().faults[0].seen, c.callsAsked ? c.callsAsked : c.skip + 1)
            << c.what << ": the fault was not reached";
    }
}

// Entries that break the header invariant (no bracket before bodyStart, or one at or before
// what was written already) abort the save instead of writing a wrong file.
TEST_F(SaveMarkers, AHeaderBracketThatCannotBeFoundAbortsTheSave) {
    const std::string ini = "[A]\r\n[B]\r\n";
    struct Case {
        const char* what;
        uint16_t bodyStart2;
    };
    // In the loaded text A's bracket is at offset 2 and B's at 7. With bodyStart 2 only "[A" lies
    // before it, which has no bracket. With 5 the search finds A's bracket again, which was
    // already written.
    const Case cases[] = {{"no bracket before bodyStart", 2}, {"the same header twice", 5}};
    for (const Case& c : cases) {
        host::resetMachine();
        load(ini);
        // Changed only after loading, because loading itself gives the entry a usable value.
        catalog_->entries[2].bodyStart = c.bodyStart2;
        const Outcome outcome = save({{1, 1}});
        EXPECT_FALSE(outcome.saved) << c.what;
        EXPECT_EQ(outcome.message, kSaveFailed) << c.what;
        EXPECT_EQ(directoryNames(), std::set<std::string>{kIni}) << c.what;
        EXPECT_EQ(readFile(kIni), ini) << c.what;
        EXPECT_EQ(host::openHandles(), 0u) << c.what;
    }
}

TEST_F(SaveMarkers, AFailedRenameKeepsTheChangeInTmpAndTheNextSaveCompletesIt) {
    load("[A]\r\n[B]\r\n");
    // Fails once only, so the retry in the next save succeeds.
    host::addFault(FaultOp::Rename, kTmp, 0, 1);
    Outcome outcome = save({{1, 1}});
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, kRenameFailed);
    EXPECT_TRUE(catalog_->renamePending);
    // The INI was already deleted when the rename failed, so the TMP is the only copy.
    EXPECT_EQ(directoryNames(), std::set<std::string>{kTmp});
    EXPECT_EQ(readFile(kTmp), "[A]!\r\n[B]\r\n");

    // First completes the pending rename, then makes a complete save of its own, so both marks end
    // up in the INI.
    outcome = save({{2, 2}});
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, "");
    EXPECT_FALSE(catalog_->renamePending);
    EXPECT_EQ(directoryNames(), std::set<std::string>{kIni});
    EXPECT_EQ(readFile(kIni), "[A]!\r\n[B]!!\r\n");
}

TEST_F(SaveMarkers, WhileTheRenameKeepsFailingNoSaveTouchesTheFiles) {
    load("[A]\r\n[B]\r\n");
    // Without a count the rule keeps firing, so every retry fails as well.
    host::addFault(FaultOp::Rename, kTmp);
    ASSERT_TRUE(save({{1, 1}}).saved);
    host::addFault(FaultOp::Create, kTmp);  // only to see that no create is tried
    // Each save tries the rename first and gives up when it fails. Creating a new TMP here would
    // overwrite the only copy of the data.
    for (int press = 0; press < 2; ++press) {
        const Outcome outcome = save({{2, 1}});
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.message, kRenameFailed);
        EXPECT_TRUE(catalog_->renamePending);
    }
    // The create rule was added second, hence index 1.
    EXPECT_EQ(host::machine().faults[1].seen, 0u);
    EXPECT_EQ(directoryNames(), std::set<std::string>{kTmp});
    // B's new level is in the catalog only; the TMP still holds what the first save wrote.
    EXPECT_EQ(readFile(kTmp), "[A]!\r\n[B]\r\n");
}

// The retry finds no TESSARIX.TMP (error 2): it counts as done, and the new INI is made
// from the loaded text with all current levels.
TEST_F(SaveMarkers, ATmpThatVanishedWhileTheRenameWasPendingCountsAsDone) {
    load("[A]\r\n[B]!!!\r\n");
    host::addFault(FaultOp::Rename, kTmp, 0, 1);
    ASSERT_TRUE(save({{1, 1}}).saved);
    // Now neither file exists, and the loaded text is the only source left.
    std::filesystem::remove(kTmp);
    const Outcome outcome = save({{2, 0}});
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, "");
    EXPECT_FALSE(catalog_->renamePending);
    EXPECT_EQ(directoryNames(), std::set<std::string>{kIni});
    EXPECT_EQ(readFile(kIni), "[A]!\r\n[B]\r\n");
}

// chmod 444 on the INI, as in the terminal menu: DOS refuses to delete a read-only file,
// so Space shows the message, the mark goes back, no TESSARIX.TMP stays, and the INI
// keeps its content and its permission.
TEST_F(SaveMarkers, AReadOnlyIniRefusesTheSaveThroughTheWholeProgram) {
    const std::string ini = "[Doom]\r\nDOOM\r\n[Quake]!\r\nQUAKE\r\n";
    writeFile(kIni, ini);
    ASSERT_EQ(::chmod(kIni.c_str(), 0444), 0);
    auto program = program_test::freshProgram();
    // Space twice: the second press must be refused like the first, with the mark having gone back
    // in between.
    const auto exitCode = program_test::runWithKeys(*program, {0x3920, 0x3920});
    EXPECT_EQ(exitCode, 2);
    const auto& dumps = host::keyWaitDumps();
    // One dump per key wait: before each Space and before the Esc that follows the script. Dumps 1
    // and 2 therefore show the screen after the first and the second Space.
    ASSERT_EQ(dumps.size(), 3u);
    for (size_t wait : {1, 2}) {
        // Searches all rows, so the test does not depend on where the message is shown. rowText
        // gives UTF-8, hence the plain "ü" here.
        bool shown = false;
        for (uint8_t row = 0; row < host::kScreenRows; ++row)
            if (host::rowText(dumps[wait], row)
                    .find("Speichern fehlgeschlagen - Markierung nicht übernommen!") != std::string::npos)
                shown = true;
        EXPECT_TRUE(shown) << "key wait " << wait;
    }
    EXPECT_EQ(program->catalog.markerLevels[1], 0);
    EXPECT_EQ(directoryNames(), std::set<std::string>{kIni});
    EXPECT_EQ(readFile(kIni), ini);
    struct stat info;
    ASSERT_EQ(::stat(kIni.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    ::chmod(kIni.c_str(), 0644);
}

TEST_F(SaveMarkers, RecoveringRenamesTheTmpOnlyWhenTheIniIsMissing) {
    struct Case {
        const char* what;
        // nullopt stands for a file that does not exist, before the call as well as after it.
        std::optional<std::string> ini, tmp;
        bool succeeds;
        std::optional<std::string> iniAfter, tmpAfter;
    };
    const Case cases[] = {
        {"only TMP", std::nullopt, "[N]\r\n", true, "[N]\r\n", std::nullopt},
        {"both", "[I]\r\n", "[N]\r\n", false, "[I]\r\n", "[N]\r\n"},
        {"only INI", "[I]\r\n", std::nullopt, false, "[I]\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        // Clears what the case before left behind; "both" leaves two files, and "only INI" needs
        // the TMP gone.
        std::filesystem::remove(kIni);
        std::filesystem::remove(kTmp);
        if (c.ini) writeFile(kIni, *c.ini);
        if (c.tmp) writeFile(kTmp, *c.tmp);
        const DosError error = recoverPendingSave();
        EXPECT_EQ(error == 0, c.succeeds) << c.what;
        // The exact error is fixed only for a missing TMP, the code that a pending rename takes as
        // done. When both files exist, any error will do.
        if (!c.tmp) {
            EXPECT_EQ(error, kDosFileNotFound) << c.what;
        }
        EXPECT_EQ(readFile(kIni), c.iniAfter) << c.what;
        EXPECT_EQ(readFile(kTmp), c.tmpAfter) << c.what;
    }
}

}  // namespace
