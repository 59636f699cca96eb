// The control-file reader that DRIVER.COM and tessarix-sim share: key names beside hex
// codes, the fault-rule lines, and the one problem text both runners show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scenario/fault_rules.h"
#include "platform/scenario/key_names.h"
#include "platform/scenario/key_script.h"

namespace {

// Feeds texts held in memory to the key-script and fault-rule readers and checks the parsed
// tables, or the message described for a rejected text. keysOf and faultsOf both go through
// readText, which lexes the string, runs the given reader and turns the outcome into a Read. The
// name look-up, the description of a problem and the matching of a rule to a file name are also
// called directly, without a control file around them.
struct Read {
    bool ok;
    std::string problem;  // as the runners show it
};

// The reader comes in as a function pointer, so one path serves both table types. The table stays
// with the caller, who can inspect it after the lexer is gone.
template <typename Table>
Read readText(const std::string& text, const char* fileName,
              bool (*reader)(scenario::ControlLexer&, Table&, scenario::ControlProblem&), Table& table) {
    // First byte and one past the last: the end of the text does not depend on a terminating zero.
    scenario::MemoryBytes bytes{reinterpret_cast<const uint8_t*>(text.data()),
                                reinterpret_cast<const uint8_t*>(text.data() + text.size())};
    scenario::ControlLexer lexer(scenario::memorySource(bytes));
    scenario::ControlProblem problem{};
    const bool ok = reader(lexer, table, problem);
    // Stays empty on success. The longest message expected below has 100 characters, so it fits
    // with its terminator; a longer one would be cut.
    char description[128] = "";
    if (!ok) scenario::describeProblem(problem, fileName, description, sizeof description);
    return Read{ok, description};
}

std::vector<uint16_t> keysOf(const std::string& text, Read* read = nullptr) {
    auto script = std::make_unique<scenario::KeyScript>();
    const Read result = readText(text, "KEYS.TXT", scenario::readKeyScript, *script);
    if (read) *read = result;
    // Copies the first count keys out, because the script is freed on return.
    return std::vector<uint16_t>(script->keys, script->keys + script->count);
}

Read faultsOf(const std::string& text, scenario::FaultRules& table) {
    return readText(text, "FAULTS.TXT", scenario::readFaultRules, table);
}

// The codes are the BIOS's, as the menu's key tables list them.
TEST(KeyNames, NameTheBiosKeyCodes) {
    // The high byte is the scan code and the low byte the character: Esc is 01h with 1Bh, while Up
    // has no character and ends in 00h. The spellings enter, SPACE and f5 show that names ignore
    // case; single letters do not, as d gives 2064h and D gives 2044h.
    const struct {
        const char* name;
        uint16_t key;
    } cases[] = {
        {"Esc", 0x011B},      {"enter", 0x1C0D},     {"SPACE", 0x3920},  {"Tab", 0x0F09},
        {"ShiftTab", 0x0F00}, {"Backspace", 0x0E08}, {"Up", 0x4800},     {"Down", 0x5000},
        {"Left", 0x4B00},     {"Right", 0x4D00},     {"Home", 0x4700},   {"End", 0x4F00},
        {"PgUp", 0x4900},     {"PgDn", 0x5100},      {"Ins", 0x5200},    {"Del", 0x5300},
        {"F1", 0x3B00},       {"f5", 0x3F00},        {"F10", 0x4400},    {"F11", 0x8500},
        {"F12", 0x8600},      {"CtrlBreak", 0x0000}, {"Ctrl-C", 0x2E03}, {"ctrl-z", 0x2C1A},
        {"d", 0x2064},        {"D", 0x2044},         {"+", 0x0D2B},      {"-", 0x0C2D},
        {"1", 0x0231},        {"0", 0x0B30},         {"/", 0x352F},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a look-up that reports success without setting the key
        // fails the second check. Zero would not do, since CtrlBreak is 0000h.
        uint16_t key = 0xFFFF;
        EXPECT_TRUE(scenario::keyForName(c.name, uint8_t(std::string(c.name).size()), key)) << c.name;
        EXPECT_EQ(key, c.key) << c.name;
    }
    // Near misses: function keys outside F1 to F12 or with a leading zero, Ctrl with a digit or
    // with nothing, and words that only begin with a valid name.
    for (const char* word : {"F0", "F01", "F13", "Dwn", "Ctrl-1", "Ctrl-", "ab", "UpUp", "Escape"}) {
        uint16_t key = 0;
        EXPECT_FALSE(scenario::keyForName(word, uint8_t(std::string(word).size()), key)) << word;
    }
}

TEST(KeyScriptReader, NamesAndHexMixFreely) {
    Read read{};
    // Eight keys come out: the second Down sits behind the semicolon and is skipped, and the byte
    // 1Ah neither joins the minus sign before it nor counts as an error.
    EXPECT_EQ(keysOf("Down 5000 ; two Down\r\n48E0\tUp\nd D + -\x1A", &read),
              (std::vector<uint16_t>{0x5000, 0x5000, 0x48E0, 0x4800, 0x2064, 0x2044, 0x0D2B, 0x0C2D}));
    EXPECT_TRUE(read.ok) << read.problem;
    // Four hex digits stay a code even where they could spell a word.
    EXPECT_EQ(keysOf("beef"), (std::vector<uint16_t>{0xBEEF}));
}

TEST(ControlFileProblems, NameTheLineAndTheReason) {
    std::string manyKeys;
    for (int i = 0; i < 4097; ++i) manyKeys += "Esc\n";
    std::string manyRules;
    for (int i = 0; i < 33; ++i) manyRules += "OPEN A.TXT\r\n";
    const struct {
        bool keys;
        std::string text;
        const char* problem;
    } cases[] = {
        {true, "Down\n\n  Dwn Up", "KEYS.TXT line 3: 'Dwn' is neither a key name nor a 4-digit hex key code"},
        {true, "11B", "KEYS.TXT line 1: '11B' is neither a key name nor a 4-digit hex key code"},
        {true, "0123456789ABCDEFGHIJ",
         "KEYS.TXT line 1: '0123456789ABCDE' is neither a key name nor a 4-digit hex key code"},
        {true, manyKeys, "KEYS.TXT line 4097: more than 4096 keys"},
        {false, "; none yet\nFLUSH A.TXT",
         "FAULTS.TXT line 2: unknown operation 'FLUSH' (OPEN READ SEEK CLOSE CREATE WRITE SHORT DELETE "
         "RENAME)"},
        {false, "open A.TXT",
         "FAULTS.TXT line 1: unknown operation 'open' (OPEN READ SEEK CLOSE CREATE WRITE SHORT DELETE "
         "RENAME)"},
        {false, "OPEN ; no name\r\n", "FAULTS.TXT line 1: a file name must follow the operation"},
        {false, "OPEN", "FAULTS.TXT line 1: a file name must follow the operation"},
        {false, "OPEN ABCDEFGHI.TXT", "FAULTS.TXT line 1: 'ABCDEFGHI.TXT' is longer than an 8.3 file name"},
        {false, "OPEN A.TXT 1 x", "FAULTS.TXT line 1: 'x' is not a number from 0 to 65535"},
        {false, "OPEN A.TXT 65536", "FAULTS.TXT line 1: '65536' is not a number from 0 to 65535"},
        {false, "OPEN A.TXT 1 2 0", "FAULTS.TXT line 1: ERROR must be a DOS error code from 1 up"},
        {false, "OPEN A.TXT 1 2 3 4", "FAULTS.TXT line 1: at most SKIP, COUNT and ERROR may follow the name"},
        {false, manyRules, "FAULTS.TXT line 33: more than 32 rules"},
    };
    for (const auto& c : cases) {
        Read read{};
        if (c.keys) {
            keysOf(c.text, &read);
        } else {
            auto table = std::make_unique<scenario::FaultRules>();
            read = faultsOf(c.text, *table);
        }
        EXPECT_FALSE(read.ok) << c.problem;
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST(ControlFileProblems, TextIsCutToItsBuffer) {
    scenario::ControlProblem problem{scenario::ProblemKind::TooManyKeys, 12, ""};
    char text[16];
    // The result counts the characters stored, not the length the whole text would have had, as
    // snprintf would return.
    EXPECT_EQ(scenario::describeProblem(problem, "KEYS.TXT", text, sizeof text), 15);
    EXPECT_STREQ(text, "KEYS.TXT line 1");
}

TEST(FaultRuleReader, RulesInFileOrderWithTheirDefaults) {
    auto table = std::make_unique<scenario::FaultRules>();
    const Read read =
        faultsOf("DELETE _run.bat\nRENAME TESSARIX.TMP 0 1 2 ; once\n\n  SHORT A.TXT 3\x1A", *table);
    ASSERT_TRUE(read.ok) << read.problem;
    // Stops the test on a wrong count, since the checks below index rules 0 to 2.
    ASSERT_EQ(table->count, 3);
    const scenario::FaultRule& del = table->rules[0];
    EXPECT_EQ(del.op, scenario::FaultOp::Delete);
    // The reader stores names in upper case, whatever the file has.
    EXPECT_STREQ(del.name, "_RUN.BAT");
    EXPECT_EQ(del.skip, 0);
    EXPECT_EQ(del.count, 0);
    EXPECT_EQ(del.error, 5);
    EXPECT_EQ(table->rules[1].op, scenario::FaultOp::Rename);
    // The numbers after the name are skip, count and error in that order: 0 1 2 gives count 1 and
    // error 2.
    EXPECT_EQ(table->rules[1].count, 1);
    EXPECT_EQ(table->rules[1].error, 2);
    EXPECT_EQ(table->rules[2].op, scenario::FaultOp::Short);
    EXPECT_EQ(table->rules[2].skip, 3);
}

TEST(FaultRuleMatching, WholeNameWithoutRegardToCase) {
    scenario::FaultRule rules[] = {scenario::makeFaultRule(scenario::FaultOp::Open, "a.txt", 5)};
    // Captures by reference because faultFor updates the counter in the rule itself, which is
    // checked after these calls.
    const auto fails = [&](const char* name) {
        return scenario::faultFor(rules, 1, scenario::FaultOp::Open, name,
                                  uint16_t(std::string(name).size())) != nullptr;
    };
    EXPECT_TRUE(fails("A.TXT"));
    EXPECT_TRUE(fails("a.Txt"));
    EXPECT_FALSE(fails("A.TX"));
    EXPECT_FALSE(fails("A.TXTX"));
    EXPECT_FALSE(fails(""));
    EXPECT_EQ(rules[0].seen, 2u);  // only the calls on its name count
    // Same name, other operation: both have to match before a rule applies.
    EXPECT_EQ(scenario::faultFor(rules, 1, scenario::FaultOp::Read, "A.TXT", 5), nullptr);
}

}  // namespace
