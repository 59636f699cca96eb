// The host stand-in for DOS and the BIOS: file semantics, fault rules, the text screen,
// the key script, interrupts and Ctrl-Break, and the scenario files.
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"
#include "platform/host/pc_key_codes.h"
#include "platform/host/scenario_files.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "tests/unit/host_test_support.h"

namespace {

using host_test::fileExists;
using host_test::readFile;
using host_test::writeFile;

using HostFiles = host_test::HostMachineTest;
using HostFaults = host_test::HostMachineTest;
using HostScreen = host_test::HostMachineTest;
using HostKeys = host_test::HostMachineTest;
using HostInterrupts = host_test::HostMachineTest;
using ScenarioFiles = host_test::HostMachineTest;

// A helper that returns a value cannot use ASSERT_TRUE, which needs a void function. A refused
// open is therefore only recorded as a failure, and the calling test runs on with whatever the
// handle then holds.
FileHandle openOrFail(const char* name) {
    FileHandle h = 0;
    EXPECT_TRUE(dosOpenRead(name, h)) << name;
    return h;
}

// An existing file of this name loses its content here, so anything a test wants to find in it has
// to be written afterwards.
FileHandle createOrFail(const char* name) {
    FileHandle h = 0;
    EXPECT_TRUE(dosCreate(name, h)) << name;
    return h;
}

// The size is cut to 16 bits, so a text must stay below 65536 bytes. A true result alone does not
// mean that all of it was stored: a shortened write also answers true, and only `written` shows
// the difference.
bool writeText(FileHandle h, const std::string& text, uint16_t& written) {
    return dosWrite(h, reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint16_t>(text.size()),
                    written);
}

// ---- Files ----

TEST_F(HostFiles, MissingFilesGiveErrorTwo) {
    FileHandle h = 0;
    // dosOpenRead answers with a bool and leaves the code in lastFileError(), while dosDelete and
    // dosRename return the code themselves, with 0 for success.
    EXPECT_FALSE(dosOpenRead("NONE.TXT", h));
    EXPECT_EQ(host::lastFileError(), 2);
    EXPECT_EQ(dosDelete("NONE.TXT"), 2);
    EXPECT_EQ(dosRename("NONE.TXT", "OTHER.TXT"), 2);
    EXPECT_FALSE(fileExists("OTHER.TXT"));
    // A refused open must not use up a slot in the handle table.
    EXPECT_EQ(host::openHandles(), 0u);
}

TEST_F(HostFiles, RenameOntoAnExistingNameFailsWithFiveAndChangesNothing) {
    writeFile("OLD.TXT", "old");
    writeFile("NEW.TXT", "new");
    EXPECT_EQ(dosRename("OLD.TXT", "NEW.TXT"), 5);
    EXPECT_EQ(readFile("OLD.TXT"), "old");
    EXPECT_EQ(readFile("NEW.TXT"), "new");

    // With the target gone the same rename goes through, which shows that the existing name was
    // the only obstacle.
    EXPECT_EQ(dosDelete("NEW.TXT"), 0);
    EXPECT_EQ(dosRename("OLD.TXT", "NEW.TXT"), 0);
    EXPECT_FALSE(fileExists("OLD.TXT"));
    EXPECT_EQ(readFile("NEW.TXT"), "old");
}

// A file without write permission is DOS's read-only file: deleting it and creating over
// it are refused with 5 and leave it and its permission as they were.
TEST_F(HostFiles, AFileWithoutWritePermissionIsReadOnly) {
    struct Case {
        const char* what;
        mode_t mode;
        bool readOnly;
    };
    // The owner's write bit decides in these four cases: 0200 counts as writable although it lacks
    // read permission, and 0400 is refused just like 0444.
    const Case cases[] = {
        {"0444", 0444, true}, {"0400", 0400, true}, {"0644", 0644, false}, {"0200", 0200, false}};
    for (const Case& c : cases) {
        host::resetMachine();
        writeFile("RO.TXT", "keep");
        ASSERT_EQ(::chmod("RO.TXT", c.mode), 0);
        FileHandle h = 0;
        EXPECT_EQ(dosCreate("RO.TXT", h), !c.readOnly) << c.what;
        if (c.readOnly) {
            EXPECT_EQ(host::lastFileError(), 5) << c.what;
            EXPECT_EQ(readFile("RO.TXT"), "keep") << c.what;
        } else {
            EXPECT_TRUE(dosClose(h)) << c.what;
            EXPECT_EQ(readFile("RO.TXT"), "") << c.what;
        }
        // In the writable cases this deletes the file that the create above has just emptied. In
        // the read-only cases the file is still there with its old content and must survive this
        // call too.
        EXPECT_EQ(dosDelete("RO.TXT"), c.readOnly ? 5 : 0) << c.what;
        EXPECT_EQ(fileExists("RO.TXT"), c.readOnly) << c.what;
        EXPECT_EQ(host::openHandles(), 0u) << c.what;
        // The remaining checks need the file to exist, and in the writable cases it has just been
        // deleted.
        if (!c.readOnly) continue;
        struct stat info;
        ASSERT_EQ(::stat("RO.TXT", &info), 0);
        // The mask drops the file type bits that st_mode also carries, leaving just the permission
        // to compare.
        EXPECT_EQ(info.st_mode & 0777, c.mode) << c.what << ": the permission changed";
        EXPECT_EQ(readFile("RO.TXT"), "keep") << c.what;  // reading still works
        ::chmod("RO.TXT", 0644);
        ::unlink("RO.TXT");
    }
}

// What the crash-state test replays: every call that changed something, in order, with
// the written bytes and where they went, and the opens for reading; refused calls are
// left out, and nothing is recorded while recording is off.
TEST_F(HostFiles, FileCallsThatChangeSomethingAreRecorded) {
    using host::FileCallKind;
    writeFile("OLD.TXT", "old");
    host::HostMachine& m = host::machine();
    uint16_t written = 0;
    // Created and closed before recording is switched on, so this name must not turn up in the
    // list below.
    FileHandle h = createOrFail("IGNORED.TXT");
    ASSERT_TRUE(dosClose(h));
    m.recordFileCalls = true;
    // Skip 1, count 1: the first write to NEW.TXT passes, the second is refused and the third
    // passes again.
    host::addFault(host::FaultOp::Write, "NEW.TXT", 1, 1);
    host::addFault(host::FaultOp::Delete, "NONE.TXT");
    h = createOrFail("NEW.TXT");
    ASSERT_TRUE(writeText(h, "abc", written));
    EXPECT_FALSE(writeText(h, "refused", written));
    ASSERT_TRUE(writeText(h, "de", written));
    ASSERT_TRUE(dosClose(h));
    dosFlushDisk();
    h = openOrFail("NEW.TXT");
    ASSERT_TRUE(dosClose(h));  // a file only read gets no new directory entry
    // The file does not exist, which alone would give 2. The answer 5 shows that the fault rule is
    // asked first.
    EXPECT_EQ(dosDelete("NONE.TXT"), 5);
    EXPECT_EQ(dosDelete("OLD.TXT"), 0);
    EXPECT_EQ(dosRename("NEW.TXT", "OLD.TXT"), 0);
    // With this set, the second flush must leave no entry: the expected list ends with the rename
    // and holds a single Flush.
    m.flushLeftOut = true;
    dosFlushDisk();

    struct Expected {
        FileCallKind kind;
        std::string name, newName;
        uint32_t offset;
        std::string bytes;
    };
    // The second write is expected at offset 3, right behind "abc", because the refused write
    // between them moved nothing. The Open near the end has no Close after it, since that handle
    // was only read from.
    const std::vector<Expected> expected = {
        {FileCallKind::Create, "NEW.TXT", "", 0, ""},  {FileCallKind::Write, "NEW.TXT", "", 0, "abc"},
        {FileCallKind::Write, "NEW.TXT", "", 3, "de"}, {FileCallKind::Close, "NEW.TXT", "", 0, ""},
        {FileCallKind::Flush, "", "", 0, ""},          {FileCallKind::Open, "NEW.TXT", "", 0, ""},
        {FileCallKind::Delete, "OLD.TXT", "", 0, ""},  {FileCallKind::Rename, "NEW.TXT", "OLD.TXT", 0, ""},
    };
    // This has to stop the test on a mismatch, because the loop indexes both lists with the same
    // number.
    ASSERT_EQ(m.fileCalls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const host::FileCall& call = m.fileCalls[i];
        EXPECT_EQ(call.kind, expected[i].kind) << i;
        EXPECT_EQ(call.name, expected[i].name) << i;
        EXPECT_EQ(call.newName, expected[i].newName) << i;
        EXPECT_EQ(call.offset, expected[i].offset) << i;
        EXPECT_EQ(call.bytes, expected[i].bytes) << i;
    }
    // The two accepted writes, carried over to the new name by the rename.
    EXPECT_EQ(readFile("OLD.TXT"), "abcde");
}

TEST_F(HostFiles, CreateTruncatesAndReadSeesTheFileEnd) {
    writeFile("A.TXT", "a much longer old content");
    FileHandle w = createOrFail("A.TXT");
    // The old content is gone as soon as the create returns, before any write or close.
    EXPECT_EQ(readFile("A.TXT"), "");
    uint16_t written = 0;
    ASSERT_TRUE(writeText(w, "hello", written));
    EXPECT_EQ(written, 5);
    ASSERT_TRUE(dosClose(w));

    FileHandle r = openOrFail("A.TXT");
    uint32_t size = 0;
    // Finding the size leaves the position at the end of the file, so the test closes the file and
    // opens it again to read from the start.
    ASSERT_TRUE(dosSeekEnd(r, size));
    EXPECT_EQ(size, 5u);
    ASSERT_TRUE(dosClose(r));

    r = openOrFail("A.TXT");
    uint8_t buffer[16];
    uint16_t got = 0;
    // Asking for 16 bytes when only 5 are left is a success with a smaller count.
    ASSERT_TRUE(dosRead(r, buffer, sizeof buffer, got));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got), "hello");
    // Reading at the end of the file is no error either: the call succeeds and reports 0 bytes,
    // which is how a reader notices the end.
    ASSERT_TRUE(dosRead(r, buffer, sizeof buffer, got));
    EXPECT_EQ(got, 0);
    ASSERT_TRUE(dosClose(r));
    EXPECT_EQ(host::openHandles(), 0u);
}

TEST_F(HostFiles, ZeroByteWriteCutsAtThePositionAndIsCounted) {
    const FileHandle h = createOrFail("C.TXT");
    uint16_t written = 0;
    ASSERT_TRUE(writeText(h, "abcdef", written));
    EXPECT_EQ(host::zeroByteWrites(), 0u);
    // The program never moves back in a file; the test does, to see where the cut lands.
    ASSERT_EQ(::lseek(host::machine().handles[h].fd, 2, SEEK_SET), 2);
    // Any value but 0 will do here; it proves that the call itself sets the count.
    written = 7;
    // A count of 0 is DOS's way to cut a file at the current position. There are no bytes to take,
    // so the null buffer is never needed.
    ASSERT_TRUE(dosWrite(h, nullptr, 0, written));
    EXPECT_EQ(written, 0);
    EXPECT_EQ(host::zeroByteWrites(), 1u);
    ASSERT_TRUE(dosClose(h));
    EXPECT_EQ(readFile("C.TXT"), "ab");
}

// DOS gives a program handles 0 to 4 already open for its standard devices, so its first own file
// gets 5.
TEST_F(HostFiles, HandlesStartAtFiveAndTheLowestFreeIsReused) {
    writeFile("A.TXT", "a");
    const FileHandle first = openOrFail("A.TXT");
    const FileHandle second = createOrFail("B.TXT");
    const FileHandle third = openOrFail("A.TXT");
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 6);
    EXPECT_EQ(third, 7);
    EXPECT_EQ(host::openHandles(), 3u);
    ASSERT_TRUE(dosClose(second));
    // Handles 5 and 7 are still in use, so the gap at 6 is filled before 8 is handed out.
    EXPECT_EQ(createOrFail("C.TXT"), 6);
    // Handle 16 was never opened; error 6 is DOS's code for an invalid handle.
    EXPECT_FALSE(dosClose(second + 10));
    EXPECT_EQ(host::lastFileError(), 6);
}

TEST_F(HostFiles, TheHandleTableRunsOutAfterFifteenFiles) {
    writeFile("A.TXT", "a");
    FileHandle h = 0;
    // Opening the same file again takes a slot of its own each time. Fifteen opens use up handles
    // 5 to 19, which together with the five standard ones fill DOS's usual table of 20.
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(dosOpenRead("A.TXT", h)) << i;
    EXPECT_FALSE(dosOpenRead("A.TXT", h));
    EXPECT_EQ(host::lastFileError(), 4);
    // A reset gives back every slot, so numbering starts again at 5.
    host::resetMachine();
    EXPECT_EQ(host::openHandles(), 0u);
    EXPECT_TRUE(dosOpenRead("A.TXT", h));
    EXPECT_EQ(h, 5);
}

TEST_F(HostFiles, WrongHandleUseFails) {
    writeFile("A.TXT", "abc");
    const FileHandle r = openOrFail("A.TXT");
    uint16_t written = 0;
    // The handle is valid but was opened for reading, so the answer is 5, access denied. Once it
    // is closed, the same number gives 6 instead.
    EXPECT_FALSE(writeText(r, "x", written));
    EXPECT_EQ(host::lastFileError(), 5);
    EXPECT_EQ(readFile("A.TXT"), "abc");
    ASSERT_TRUE(dosClose(r));
    EXPECT_FALSE(dosClose(r));
    uint8_t byte;
    uint16_t got;
    EXPECT_FALSE(dosRead(r, &byte, 1, got));
    EXPECT_EQ(host::lastFileError(), 6);
}

// File names reach the host's file system without any change of case. Fault rules differ: they
// match a name in either case.
TEST_F(HostFiles, NamesAreUsedAsGiven) {
    writeFile("UPPER.TXT", "u");
    FileHandle h = 0;
    EXPECT_FALSE(dosOpenRead("upper.txt", h));
    EXPECT_TRUE(dosOpenRead("UPPER.TXT", h));
}

// ---- Fault rules ----

// Runs one call of `op` on A.TXT (a file holding "content") and tells whether it worked.
bool callSucceeds(host::FaultOp op) {
    // Several of the operations empty, remove or rename A.TXT, so it is written afresh to give
    // each call the same start.
    writeFile("A.TXT", "content");
    // A rename onto an existing name fails with 5, so a Z.TXT left by the previous round would
    // look like an injected fault.
    std::remove("Z.TXT");
    // The cases below leave their handles open, and a refused close does so too; without this the
    // table would fill up over repeated calls.
    host::closeAllHandles();
    FileHandle h = 0;
    uint16_t count = 0;
    uint32_t size = 0;
    uint8_t buffer[16];
    switch (op) {
    case host::FaultOp::Open: return dosOpenRead("A.TXT", h);
    // The && runs the tested operation only after its setup worked. A rule for Read must not touch
    // the open before it, or the result would be false for the wrong reason.
    case host::FaultOp::Read: return dosOpenRead("A.TXT", h) && dosRead(h, buffer, 16, count);
    case host::FaultOp::Seek: return dosOpenRead("A.TXT", h) && dosSeekEnd(h, size);
    case host::FaultOp::Close: return dosOpenRead("A.TXT", h) && dosClose(h);
    case host::FaultOp::Create: return dosCreate("A.TXT", h);
    case host::FaultOp::Write:
    // A shortened write still returns true, so the count has to be checked as well: 2 instead of 4
    // gives the rule away.
    case host::FaultOp::Short: return dosCreate("A.TXT", h) && writeText(h, "1234", count) && count == 4;
    // A lying write answers like a good one: only the file's length tells.
    case host::FaultOp::Lie:
        return dosCreate("A.TXT", h) && writeText(h, "1234", count) && count == 4 && dosSeekEnd(h, size) &&
               size == 4;
    case host::FaultOp::Delete: return dosDelete("A.TXT") == 0;
    case host::FaultOp::Rename: return dosRename("A.TXT", "Z.TXT") == 0;
    }
    // Reached only by a value without a case above.
    return false;
}

struct OpCase {
    // The keyword as it stands in a fault line. It also becomes the name of the test instance, so
    // it must be unique and hold only characters that GoogleTest allows in a test name.
    const char* rule;
    host::FaultOp op;
    // GoogleTest finds this by its name and prints the keyword in its messages, where it would
    // otherwise show the raw bytes of the struct.
    friend void PrintTo(const OpCase& c, std::ostream* out) { *out << c.rule; }
};

class FaultPerOperation : public host_test::HostMachineTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(FaultPerOperation, FailsTheCallsInItsWindowWithItsError) {
    const OpCase c = GetParam();
    // The numbers are skip 1, count 2, error 31: call 0 passes, calls 1 and 2 fail, calls 3 and 4
    // pass. The name is in lower case on purpose, since it must match A.TXT all the same.
    ASSERT_TRUE(host::addFaultLine(std::string(c.rule) + " a.txt 1 2 31"));
    // With its defaults this rule would fail every call, so the passing calls show that a rule for
    // another file is left alone.
    host::addFault(c.op, "OTHER.TXT");
    const bool expected[] = {true, false, false, true, true};
    for (int call = 0; call < 5; ++call) {
        EXPECT_EQ(callSucceeds(c.op), expected[call]) << c.rule << " call " << call;
        // Short and Lie let the write itself succeed, so there is no error code to look at.
        if (!expected[call] && c.op != host::FaultOp::Short && c.op != host::FaultOp::Lie) {
            EXPECT_EQ(host::lastFileError(), 31) << c.rule;
        }
    }
}

// The suite has no prefix, and the last argument names each instance after its keyword.
INSTANTIATE_TEST_SUITE_P(
    , FaultPerOperation,
    ::testing::Values(OpCase{"OPEN", host::FaultOp::Open}, OpCase{"READ", host::FaultOp::Read},
                      OpCase{"SEEK", host::FaultOp::Seek}, OpCase{"CLOSE", host::FaultOp::Close},
                      OpCase{"CREATE", host::FaultOp::Create}, OpCase{"WRITE", host::FaultOp::Write},
                      OpCase{"SHORT", host::FaultOp::Short}, OpCase{"DELETE", host::FaultOp::Delete},
                      OpCase{"RENAME", host::FaultOp::Rename}, OpCase{"LIE", host::FaultOp::Lie}),
    [](const auto& p) { return std::string(p.param.rule); });

TEST_F(HostFaults, DefaultsFailEveryCallWithFive) {
    writeFile("A.TXT", "a");
    host::addFault(host::FaultOp::Delete, "A.TXT");
    // Without a count the rule does not wear out, so every repeat is refused as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dosDelete("A.TXT"), 5);
    EXPECT_TRUE(fileExists("A.TXT"));
}

TEST_F(HostFaults, FailingCallsLeaveTheFilesAlone) {
    writeFile("A.TXT", "keep");
    writeFile("B.TXT", "b");
    host::addFault(host::FaultOp::Create, "A.TXT");
    host::addFault(host::FaultOp::Rename, "B.TXT");
    host::addFault(host::FaultOp::Write, "C.TXT");
    // Skip 0, count 1: only the first close is refused, so that the second one below can give the
    // handle back.
    host::addFault(host::FaultOp::Close, "C.TXT", 0, 1);
    FileHandle h = 0;
    EXPECT_FALSE(dosCreate("A.TXT", h));
    EXPECT_EQ(readFile("A.TXT"), "keep");
    EXPECT_EQ(dosRename("B.TXT", "D.TXT"), 5);
    EXPECT_TRUE(fileExists("B.TXT"));
    EXPECT_FALSE(fileExists("D.TXT"));

    h = createOrFail("C.TXT");
    uint16_t written = 99;
    EXPECT_FALSE(writeText(h, "data", written));
    // The refused write stored nothing, but the create before it had no rule and did leave an
    // empty file.
    EXPECT_EQ(readFile("C.TXT"), "");
    EXPECT_FALSE(dosClose(h));
    EXPECT_EQ(host::openHandles(), 1u);      // a failed close leaves the handle open
    EXPECT_EQ(host::handlesLeftOpen(), 0u);  // but it was not forgotten
    EXPECT_TRUE(dosClose(h));
    EXPECT_EQ(host::openHandles(), 0u);
}

// A Short rule halves a write and reports the half; a Lie rule halves it too but reports
// the whole count, as a disk that takes data it cannot store. A write made short already
// is not asked about as a lie.
TEST_F(HostFaults, ShortAndLyingWritesStoreHalf) {
    struct Rule {
        host::FaultOp op;
        uint16_t skip, count;
    };
    struct Case {
        const char* what;
        std::vector<Rule> rules;
        // The counts the program is told, which may differ from what reaches the file in `stored`.
        std::vector<uint16_t> reported;  // for "12345", "abcde", "XY"
        std::string stored;
    };
    using host::FaultOp;
    // Halves are rounded down, so 5 bytes become 2. In the last case Short cuts "12345" to "12"
    // and reports 2; then Lie cuts "abcde" to "ab" but reports 5, and cuts "XY" to "X" but reports
    // 2, which leaves "12abX".
    const Case cases[] = {
        {"short second write", {{FaultOp::Short, 1, 1}}, {5, 2, 2}, "12345abXY"},
        {"lying second write", {{FaultOp::Lie, 1, 1}}, {5, 5, 2}, "12345abXY"},
        {"short first, then lying", {{FaultOp::Short, 0, 1}, {FaultOp::Lie, 0, 0}}, {2, 5, 2}, "12abX"},
    };
    for (const Case& c : cases) {
        host::resetMachine();
        for (const Rule& rule : c.rules) host::addFault(rule.op, "A.TXT", rule.skip, rule.count);
        const FileHandle h = createOrFail("A.TXT");
        const char* texts[] = {"12345", "abcde", "XY"};
        for (size_t i = 0; i < 3; ++i) {
            uint16_t written = 0;
            // Both kinds of rule answer true; only the count and the stored bytes can differ.
            ASSERT_TRUE(writeText(h, texts[i], written)) << c.what;
            EXPECT_EQ(written, c.reported[i]) << c.what << ", write " << i;
        }
        ASSERT_TRUE(dosClose(h));
        EXPECT_EQ(readFile("A.TXT"), c.stored) << c.what;
    }
}

TEST_F(HostFaults, HandleOperationsMatchTheNameTheFileWasOpenedWith) {
    writeFile("A.TXT", "a");
    // No other numbers, so every read through a matching handle fails; the lower-case a must match
    // as well.
    host::addFault(host::FaultOp::Read, "a.TXT");
    const FileHandle h = openOrFail("A.TXT");
    uint8_t byte;
    uint16_t got;
    EXPECT_FALSE(dosRead(h, &byte, 1, got));
    // The open file is now called B.TXT, for which there is no rule, and a new A.TXT takes the old
    // name. The read below must still fail, because the handle keeps the name it was opened with.
    ASSERT_EQ(dosRename("A.TXT", "B.TXT"), 0);
    writeFile("A.TXT", "x");
    EXPECT_FALSE(dosRead(h, &byte, 1, got));  // still the handle of "A.TXT"
}

TEST_F(HostFaults, FaultFileRulesWithCommentsAndDefaults) {
    // One sample covers what the parser must put up with: comment and blank lines, a comment
    // behind a rule, CR LF and bare LF, a leading tab, repeated blanks, leading zeros, and the
    // Ctrl-Z that DOS editors put at the end of a text.
    writeFile("FAULTS.TXT",
              "; injected faults\r\n"
              "\r\n"
              "DELETE  _RUN.BAT   ; default: every call, error 5\r\n"
              "RENAME TESSARIX.TMP 0 1 2\n"
              "\tOPEN TESSARIX.INI 000003\r\n"
              "\x1A");
    ASSERT_TRUE(host::loadFaultFile("FAULTS.TXT"));
    ASSERT_EQ(host::machine().faults.size(), 3u);
    const host::FaultRule& del = host::machine().faults[0];
    EXPECT_EQ(del.op, host::FaultOp::Delete);
    EXPECT_STREQ(del.name, "_RUN.BAT");
    EXPECT_EQ(del.skip, 0u);
    // A count of 0 means no limit, not no failures.
    EXPECT_EQ(del.count, 0u);
    EXPECT_EQ(del.error, 5);
    const host::FaultRule& ren = host::machine().faults[1];
    // The three numbers of a rule stand in the order skip, count, error, here 0, 1 and 2.
    EXPECT_EQ(ren.op, host::FaultOp::Rename);
    EXPECT_EQ(ren.count, 1u);
    EXPECT_EQ(ren.error, 2);
    EXPECT_EQ(host::machine().faults[2].skip, 3u);
}

TEST_F(HostFaults, MalformedFaultLinesAreRejected) {
    // In turn: no file name, an operation in lower case, an unknown operation, a skip that is no
    // number, error 0, which would mean success, one field too many, and a number just past 16
    // bits.
    for (const char* line : {"OPEN", "open A.TXT", "FLUSH A.TXT", "OPEN A.TXT x", "OPEN A.TXT 1 2 0",
                             "OPEN A.TXT 1 2 3 4", "OPEN A.TXT 65536"}) {
        std::string problem;
        EXPECT_FALSE(host::addFaultLine(line, &problem)) << line;
        EXPECT_FALSE(problem.empty()) << line;
    }
    // A line that fails halfway must not leave a partly filled rule behind.
    EXPECT_TRUE(host::machine().faults.empty());
    // A missing fault file is an error, whereas a missing key file simply means no keys.
    EXPECT_FALSE(host::loadFaultFile("MISSING.TXT"));
}

// ---- Screen ----

TEST_F(HostScreen, StartsAndResetsBlankGreyOnBlack) {
    const host::Cell blank{0x20, 0x07};
    EXPECT_EQ(host::cell(0, 0), blank);
    EXPECT_EQ(host::cell(24, 79), blank);
    putCell(3, 4, 0xB0, 0x78);
    // Bit 5 of the high byte, the cursor's start line, is the BIOS's way to hide the cursor.
    biosSetCursorShape(0x2000);
    EXPECT_FALSE(host::cursorVisible());
    EXPECT_EQ(host::cursorShape(), 0x2000);
    // The $ ends the text for DOS's print call and is not printed. This moves the cursor off the
    // top left corner, so the mode set has something to put back.
    dosPrint("x\r\nyz$");
    biosSetVideoMode(3);
    EXPECT_EQ(host::videoMode(), 3);
    // Only the call above counts; the state the machine starts in is not a mode set.
    EXPECT_EQ(host::videoModeSets(), 1u);
    EXPECT_TRUE(host::cursorVisible());
    EXPECT_EQ(host::cursorRow(), 0);
    EXPECT_EQ(host::cursorColumn(), 0);
    const host::ScreenDump dump = host::screenDump();
    for (uint8_t r = 0; r < host::kScreenRows; ++r)
        for (uint8_t c = 0; c < host::kScreenColumns; ++c) ASSERT_EQ(host::cell(dump, r, c), blank);
}

TEST_F(HostScreen, CellsAndAttributesLandAtTheTextMemoryOffsets) {
    putCell(2, 5, 'A', 0x1F);
    putAttribute(2, 5, 0x7A);
    putAttribute(24, 79, 0x4E);
    const host::ScreenDump dump = host::screenDump();
    // Each cell takes two bytes, character then attribute, and a row takes 160. Row 2, column 5 is
    // therefore at 320 + 10 = 330, with its attribute at 331. The last cell is at 24 * 160 + 79 *
    // 2 = 3998.
    EXPECT_EQ(dump[2 * 160 + 5 * 2], 'A');
    EXPECT_EQ(dump[2 * 160 + 5 * 2 + 1], 0x7A);
    EXPECT_EQ(dump[3998], 0x20);
    EXPECT_EQ(dump[3999], 0x4E);
}

TEST_F(HostScreen, PrintWritesLikeTheTeletypeKeepingAttributes) {
    putAttribute(0, 1, 0x1F);
    // The first CR goes back to column 0 without erasing, so the c replaces the a and leaves "cb".
    // CR LF then starts row 1, and printing stops at the $.
    dosPrint("ab\rc\r\nenth\x84lt$ignored");
    EXPECT_EQ(host::rowText(0, 0, 3), "cb ");
    EXPECT_EQ(host::cell(0, 1).attribute, 0x1F);
    EXPECT_EQ(host::rowText(1, 0, 7), "enthält");
    EXPECT_EQ(host::cursorRow(), 1);
    // The cursor counts cells: "enthält" takes 7 of them, although it is 8 bytes long in UTF-8.
    EXPECT_EQ(host::cursorColumn(), 7);
    EXPECT_EQ(host::consoleOutput(), "ab\rc\r\nenth\x84lt");
}

TEST_F(HostScreen, PrintWrapsAtColumnEightyAndScrollsAtTheBottom) {
    putCell(0, 0, 'T', 0x1E);  // the top row scrolls away
    putCell(24, 0, 'B', 0x4F);
    // A bare LF moves down and keeps the column, so 24 of them reach the bottom row without
    // scrolling.
    for (int i = 0; i < 24; ++i) dosPrint("\n$");
    EXPECT_EQ(host::cursorRow(), 24);
    // The 80th character fills the bottom row, and the wrap behind it scrolls the screen by one.
    // The text thus ends up in row 23, together with the attribute 4Fh set for column 0, and row
    // 24 is blank.
    dosPrint(std::string(80, 'x').append("$").c_str());
    EXPECT_EQ(host::cell(23, 0), (host::Cell{'x', 0x4F}));
    EXPECT_EQ(host::cell(23, 79), (host::Cell{'x', 0x07}));
    EXPECT_EQ(host::cell(24, 0), (host::Cell{0x20, 0x07}));
    EXPECT_EQ(host::cursorRow(), 24);
    EXPECT_EQ(host::cursorColumn(), 0);
    for (uint8_t r = 0; r < 23; ++r) EXPECT_NE(host::cell(r, 0).character, 'T');
}

// ---- Keys ----

TEST_F(HostKeys, ScriptIsServedInOrderWithADumpBeforeEachKey) {
    // A key of 0000 in the middle is served like any other and does not end the script.
    host::setScriptedKeys({0x4800, 0x0000, 0x2E03});
    putCell(0, 0, '1', 0x07);
    EXPECT_EQ(biosReadKey(), 0x4800);
    putCell(0, 0, '2', 0x07);
    EXPECT_EQ(biosReadKey(), 0x0000);
    EXPECT_EQ(biosReadKey(), 0x2E03);
    // Serving the last key does not yet exhaust the script; asking for one more does, and from
    // then on Esc is the answer.
    EXPECT_FALSE(host::keysExhausted());
    EXPECT_EQ(biosReadKey(), kKeyEsc);
    EXPECT_TRUE(host::keysExhausted());
    EXPECT_EQ(biosReadKey(), kKeyEsc);
    EXPECT_EQ(host::keysServed(), 5u);
    const auto& dumps = host::keyWaitDumps();
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[0][0], '1');
    // The dump is taken when the key is asked for, so it shows what was drawn since the previous
    // key.
    EXPECT_EQ(dumps[1][0], '2');
}

TEST_F(HostKeys, AProgramStuckAfterTheScriptIsStoppedBeforeTheNextDump) {
    host::setScriptedKeys({0x3920});
    biosReadKey();
    for (uint32_t i = 0; i < scenario::kEscKeysPastScript; ++i) ASSERT_EQ(biosReadKey(), kKeyEsc);
    // The scripted key and the allowed number of Esc keys have been served. This call throws
    // before it counts a key or stores a dump, so both totals below stay at 1 +
    // kEscKeysPastScript.
    EXPECT_THROW(biosReadKey(), host::RunawayProgram);
    EXPECT_EQ(host::keysServed(), 1 + scenario::kEscKeysPastScript);
    EXPECT_EQ(host::keyWaitDumps().size(), 1 + scenario::kEscKeysPastScript);
}

TEST_F(HostKeys, KeyScriptParsing) {
    std::vector<uint16_t> keys;
    // Blanks, tabs and line ends separate keys, hex digits may be in either case, a semicolon
    // hides the rest of its line even right behind a key, and Ctrl-Z ends the script.
    ASSERT_TRUE(host::parseKeyScript("011B 4800\t48e0 ; Up, twice\n0000;x\r\n2E03\x1A", keys));
    EXPECT_EQ(keys, (std::vector<uint16_t>{0x011B, 0x4800, 0x48E0, 0x0000, 0x2E03}));
    // A key is exactly four hex digits: these are too short, prefixed, too long, not hex, and
    // joined by a comma.
    for (const char* bad : {"11B", "0x1B", "011BB", "G000", "4800,5000"}) {
        std::vector<uint16_t> none;
        EXPECT_FALSE(host::parseKeyScript(bad, none)) << bad;
    }
    keys.clear();
    EXPECT_TRUE(host::loadKeyFile("KEYS.TXT", keys));  // a missing file: no keys
    EXPECT_TRUE(keys.empty());
}

TEST(PcKeyCodes, CharactersGetTheirKeysScanCodes) {
    struct Case {
        uint8_t ascii;
        uint16_t key;
    };
    // The high byte is the scan code and the low byte the character. 'a' and 'A' share scan code
    // 1Eh and differ only in 61h and 41h; 03h is Ctrl-C and so carries the C key's 2Eh.
    const Case cases[] = {
        {'a', 0x1E61},  {'A', 0x1E41},  {'z', 0x2C7A},  {'1', 0x0231},  {'0', 0x0B30},
        {' ', 0x3920},  {'+', 0x0D2B},  {'-', 0x0C2D},  {'/', 0x352F},  {'~', 0x297E},
        {0x03, 0x2E03}, {0x1B, 0x011B}, {0x0D, 0x1C0D}, {0x09, 0x0F09}, {0x08, 0x0E08},
    };
    for (const Case& c : cases) EXPECT_EQ(host::biosKeyForAscii(c.ascii), c.key) << int(c.ascii);
    EXPECT_EQ(host::biosKeyForAscii(0x80), std::nullopt);
    // Alt keys have no character, so the low byte is 0. Alt with a digit has a scan code of its
    // own: 78h for '1', not the 02h of the plain key.
    EXPECT_EQ(host::biosAltKeyForAscii('x'), 0x2D00);
    EXPECT_EQ(host::biosAltKeyForAscii('1'), 0x7800);
    EXPECT_EQ(functionKey(10), 0x4400);
    EXPECT_EQ(host::cp437ForUnicode(U'ä'), 0x84);
    EXPECT_EQ(host::cp437ForUnicode(U'€'), std::nullopt);
}

// ---- Interrupts, Ctrl-Break, exit ----

TEST_F(HostInterrupts, VectorsBreakCheckAndHandlers) {
    for (unsigned n = 0; n < 256; ++n)
        if (n != 0x1B) {
            ASSERT_EQ(host::vector(static_cast<uint8_t>(n)), 0u) << n;
        }
    // Interrupt 1Bh is the one vector that starts out set, which is why the loop leaves it out.
    EXPECT_EQ(dosGetVector(0x1B), host::kBiosCtrlBreakVector);
    const FarAddress handlers[] = {ctrlCHandler(), criticalErrorHandler(), ctrlBreakHandler()};
    for (FarAddress h : handlers) EXPECT_NE(h, host::kBiosCtrlBreakVector);
    // The three handlers need different addresses, or a test could not tell which of them is
    // installed in a vector.
    EXPECT_NE(handlers[0], handlers[1]);
    EXPECT_NE(handlers[1], handlers[2]);
    EXPECT_NE(handlers[0], handlers[2]);
    dosSetVector(0x23, ctrlCHandler());
    EXPECT_EQ(host::vector(0x23), ctrlCHandler());

    EXPECT_FALSE(dosGetBreakCheck());
    // Set on the host's side and read through the platform call, then the other way round, so both
    // must use the same flag.
    host::setBreakCheck(true);
    EXPECT_TRUE(dosGetBreakCheck());
    dosSetBreakCheck(false);
    EXPECT_FALSE(host::breakCheck());
}

TEST_F(HostInterrupts, OnlyTheProgramsHandlerClearsTheBreakFlag) {
    host::setBiosBreakFlagByte(0x81);
    invokeCtrlBreak();
    EXPECT_EQ(host::biosBreakFlagByte(), 0x81);  // the BIOS's default handler does nothing
    dosSetVector(0x1B, ctrlBreakHandler());
    invokeCtrlBreak();
    // Only the top bit, which the BIOS sets on Ctrl-Break, is cleared: 81h becomes 01h and the
    // other bits stay.
    EXPECT_EQ(host::biosBreakFlagByte(), 0x01);
    // The first one counts too, although the default handler changed nothing.
    EXPECT_EQ(host::ctrlBreakInvocations(), 2u);
}

TEST_F(HostInterrupts, ExitThrowsTheCode) {
    EXPECT_EQ(host_test::exitCodeOf([] { dosExit(2); }), 2);
    EXPECT_EQ(host_test::exitCodeOf([] { dosExit(255); }), 255);
    // Code that returns without calling dosExit gives -1, a value no DOS exit code can have, since
    // those are single bytes.
    EXPECT_EQ(host_test::exitCodeOf([] {}), -1);
}

// ---- Code page 437 rendering ----

// The bytes 20h..FFh without 7Fh, decoded by python3's own cp437 codec.
std::string pythonCp437Printables() {
    // The script writes bytes to sys.stdout.buffer, so the output is UTF-8 whatever the locale.
    // The redirection hides the shell's complaint when python3 is not installed.
    const char* command =
        "python3 -c \"import sys; sys.stdout.buffer.write(bytes(b for b in range(32, 256) "
        "if b != 127).decode('cp437').encode('utf-8'))\" 2>/dev/null";
    FILE* pipe = popen(command, "r");
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // If the command failed, whatever it wrote is dropped, and the caller sees an empty string,
    // which makes it skip the test.
    return pclose(pipe) == 0 ? out : std::string{};
}

TEST(Cp437Rendering, PrintableBytesMatchPythonsCodec) {
    const std::string expected = pythonCp437Printables();
    if (expected.empty()) {
        GTEST_SKIP() << "python3 not available";
    }
    std::string bytes;
    // An int counter is needed, as a byte could never reach 100h and the loop would not end. The
    // order and the gap at 7Fh must match the Python command.
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7F) bytes += static_cast<char>(b);
    EXPECT_EQ(host::cp437ToUtf8(bytes), expected);
}

TEST(Cp437Rendering, ControlBytesShowAsDistinctGlyphs) {
    // The key bar's arrows.
    EXPECT_EQ(host::cp437ToUtf8("\x18\x19\x1A\x1B"), "↑↓→←");
    // Byte 0 is left out because it shows as a blank and so shares its glyph with 20h.
    for (int b = 1; b < 0x20; ++b) {
        const char32_t glyph = host::kCp437ToUnicode[b];
        // Nothing below A0h is allowed, so no control byte can come out as a control character or
        // as plain ASCII.
        EXPECT_GE(glyph, 0xA0u) << b;
        for (int other = 0; other < 256; ++other)
            if (other != b) {
                EXPECT_NE(host::kCp437ToUnicode[other], glyph) << b << " " << other;
            }
    }
    EXPECT_EQ(host::kCp437ToUnicode[0x7F], U'⌂');
    EXPECT_EQ(host::kCp437ToUnicode[0x00], U' ');
    // With the second argument true, CR and LF stay line ends, while other control bytes such as
    // 18h still get their glyphs.
    EXPECT_EQ(host::cp437ToUtf8("\x84\x18\r\n", true), "ä↑\r\n");
}

TEST_F(HostScreen, RowTextRendersADumpRow) {
    putCell(4, 0, 0xDA, 0x1F);
    putCell(4, 1, 0xC4, 0x1F);
    putCell(4, 2, 0xBF, 0x1F);
    const host::ScreenDump dump = host::screenDump();
    // Changed after the dump was taken: the dump must keep the old line character, and the live
    // screen must show the x.
    putCell(4, 1, 'x', 0x1F);
    EXPECT_EQ(host::rowText(dump, 4, 0, 3), "┌─┐");
    EXPECT_EQ(host::rowText(4, 0, 3), "┌x┐");
    // The size is in UTF-8 bytes: 3 for each of the two corners, 1 for the x and 77 for the blanks
    // that fill the row to 80 cells.
    EXPECT_EQ(host::rowText(4).size(), 3 + 1 + 3 + 77u);
}

// ---- Scenario result files ----

TEST_F(ScenarioFiles, ResultsHoldEveryKeyWaitDumpThenTheFinalScreen) {
    host::setScriptedKeys({0x4800});
    putCell(0, 0, 'a', 0x07);
    biosReadKey();
    putCell(0, 0, 'b', 0x07);
    // The script holds a single key, so this read gets an Esc and marks the script as exhausted,
    // but its dump is stored like the first.
    biosReadKey();
    putCell(0, 0, 'c', 0x07);
    ASSERT_TRUE(host::writeScenarioResults(2));
    // A missing file turns into an empty string, which the size check below then reports.
    const std::string screens = readFile("SCREENS.BIN").value_or("");
    ASSERT_EQ(screens.size(), 3 * host::kScreenBytes);
    EXPECT_EQ(screens[0], 'a');
    // Screens follow each other without a gap, 4000 bytes each: two key waits and then the final
    // screen, whose 'c' was drawn after the last key.
    EXPECT_EQ(screens[4000], 'b');
    EXPECT_EQ(screens[8000], 'c');
    EXPECT_EQ(screens[8001], 0x07);
    EXPECT_EQ(readFile("RESULT.TXT"), "2\r\n2\r\nEXHAUSTED\r\n");
    EXPECT_EQ(host::resultText(0, 0, false), "0\r\n0\r\nOK\r\n");
}

}  // namespace
