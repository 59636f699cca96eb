// The main loop on a catalogue the test fills in: which keys act, which are ignored,
// the status message's life, Ctrl-Break, the info box and the exits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/key_codes.h"
#include "tests/unit/host_test_support.h"
#include "tests/unit/program_test_support.h"

namespace {

using program_test::exitCodeOf;

// The low byte is E0h and the high byte is the scan code 48h, the form in which an enhanced
// keyboard reports its gray Up key.
constexpr uint16_t kUpE0 = 0x48E0;
constexpr StatusLiteral kMessage{StatusFailure, "Speichern fehlgeschlagen"};

// The fixture fills the catalogue by hand, without an INI. Most tests go through loop(), which
// ends in an exit code; the ignored keys go straight to dispatchKey, so that the loop's own work
// cannot blur the comparison.
class MainLoop : public host_test::HostMachineTest {
protected:
    void SetUp() override {
        HostMachineTest::SetUp();
        program_ = program_test::freshProgram();
        for (const char* name : {"Alpha", "beta", "Bravo", "Charlie"}) addTitle(name);
        program_->browser.matchingTitleCount = program_->catalog.titleCount;
        buildVisibleList(program_->catalog, program_->browser);
        program_->browser.cursorRow = 1;
        program_->browser.topRow = 1;
    }

    // Appends a name without a terminator, so offset and length together are what finds it again.
    // From an empty store, "Alpha" lies at 0 with length 5 and "beta" at 5. The count is raised
    // before it is used as an index, so the first title goes into entries[1], not entries[0].
    void addTitle(const char* name) {
        Catalog& c = program_->catalog;
        const uint8_t length = uint8_t(std::strlen(name));
        std::memcpy(c.nameStore + c.nameStoreFree, name, length);
        CatalogEntry& e = c.entries[++c.entryCount];
        e = CatalogEntry{};
        e.nameOffset = c.nameStoreFree;
        e.nameLength = length;
        c.nameStoreFree = uint16_t(c.nameStoreFree + length);
        ++c.titleCount;
    }

    // Runs the loop on the scripted keys; the script's end is Esc.
    std::optional<int> loop(std::vector<uint16_t> keys) {
        host::setScriptedKeys(std::move(keys));
        // Esc ends the loop with 2, so a test whose keys do not leave earlier expects 2.
        return exitCodeOf([&] { runMainLoop(*program_); });
    }

    std::unique_ptr<Program> program_;
};

TEST_F(MainLoop, IgnoredKeysChangeNothing) {
    const uint16_t ignored[] = {
        0x2E03,  // Ctrl-C
        0x1E00,  // Alt-A
        0x3C00,  // F2
        0x52E0,  // gray Insert: E0h with a scan code that has no command
        0x0000,  // Ctrl-Break
        0x0E08,  // Backspace
        0x0F00,  // Shift-Tab
        0x342E,  // "."
        0x0084,  // a character from 80h up
        0x85E0,  // F11 on an enhanced keyboard
    };
    for (uint16_t key : ignored) {
        // Row 2 has neighbours on both sides, so a step up or down would show.
        program_->browser.cursorRow = 2;
        auto before = std::make_unique<Program>(*program_);
        const auto screenBefore = host::screenDump();
        dispatchKey(*program_, key);
        // Compares the whole object byte by byte, so a change in any field counts, not just one in
        // the cursor.
        EXPECT_EQ(std::memcmp(before.get(), program_.get(), sizeof(Program)), 0) << "key " << std::hex << key;
        EXPECT_EQ(host::screenDump(), screenBefore);
        EXPECT_EQ(host_test::directoryNames().size(), 0u);
    }
}

TEST_F(MainLoop, CtrlBreakClearsTheBiosFlagAndIsOtherwiseIgnored) {
    host::setScriptedKeys({0x0000, kKeyEsc});
    dosSetVector(0x1B, ctrlBreakHandler());
    // Bit 7 is set beforehand, as it is the bit that the mask 80h looks at after the read.
    host::setBiosBreakFlagByte(0x80);
    EXPECT_EQ(readKey(), 0x0000);
    EXPECT_EQ(host::ctrlBreakInvocations(), 1u);
    EXPECT_EQ(host::biosBreakFlagByte() & 0x80, 0);
    EXPECT_EQ(readKey(), kKeyEsc);
    EXPECT_EQ(host::ctrlBreakInvocations(), 1u);
}

TEST_F(MainLoop, KeyClearsThePendingMessageAndStillActs) {
    setStatusMessage(*program_, kMessage);
    EXPECT_EQ(loop({kKeyDown}), 2);
    EXPECT_FALSE(isPending(program_->status));
    EXPECT_EQ(program_->browser.cursorRow, 2);
}

TEST_F(MainLoop, IgnoredKeyAlsoClearsTheMessage) {
    setStatusMessage(*program_, kMessage);
    EXPECT_EQ(loop({0x3C00}), 2);
    EXPECT_FALSE(isPending(program_->status));
    EXPECT_EQ(program_->browser.cursorRow, 1);
}

TEST_F(MainLoop, ExtendedKeysWithE0ActLikeThoseWithZero) {
    // From row 1 the keys lead to 2, to 3 and back to 2.
    EXPECT_EQ(loop({kKeyDown, 0x50E0, kUpE0}), 2);
    EXPECT_EQ(program_->browser.cursorRow, 2);
}

TEST_F(MainLoop, LowerAndUpperCaseLettersSearchAlike) {
    // Rows: Alpha, beta, Bravo, Charlie; "b" and "B" both go on to the next B-name.
    EXPECT_EQ(loop({0x3062 /* b */}), 2);
    EXPECT_EQ(program_->browser.cursorRow, 2);
    // The cursor stays in program_ between the two runs, so this search starts on beta and has to
    // reach Bravo in row 3.
    EXPECT_EQ(loop({0x3042 /* B */}), 2);
    EXPECT_EQ(program_->browser.cursorRow, 3);
}

TEST_F(MainLoop, TheKeyThatClosesTheInfoBoxIsUsedUp) {
    for (uint16_t closing : {kKeyEnter, kKeyEsc, kKeyF10, uint16_t{0x0000}, kKeyDown}) {
        host::resetMachine();
        program_->browser.cursorRow = 1;
        // Each closing key would leave a trace if it were also carried out: F10 would give 1
        // instead of 2, Down would move the cursor, and Enter could write the launch script.
        EXPECT_EQ(loop({kKeyF1, closing}), 2) << std::hex << closing;
        EXPECT_EQ(program_->browser.cursorRow, 1);
        EXPECT_EQ(host::keysServed(), 3u) << "F1, the closing key, then the script's Esc";
        EXPECT_FALSE(host_test::fileExists("_RUN.BAT"));
    }
}

TEST_F(MainLoop, EscAndF10EndWithTheirCodesOnAResetScreen) {
    // 44E0h carries the scan code of F10 with E0h in the low byte and has to end with 1 like F10
    // itself.
    for (auto [key, code] : {std::pair{kKeyEsc, 2}, std::pair{kKeyF10, 1}, std::pair{uint16_t(0x44E0), 1}}) {
        host::resetMachine();
        EXPECT_EQ(loop({key}), code);
        EXPECT_FALSE(host::keysExhausted());
        EXPECT_TRUE(program_test::screenIsCleared(host::screenDump()));
        EXPECT_TRUE(host::cursorVisible());
    }
}

}  // namespace
