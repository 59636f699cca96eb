// Tests of the UTF-8 to code page 437 conversion of names, its flags and their messages,
// and of the conversion tables against python's cp437 codec.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/cp437_tables.h"
#include "catalog/name_conversion.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies by the string's length, not up to a terminator, so a NUL inside the text is kept.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The store is filled with this value first; a byte that still holds it counts as not written.
constexpr uint8_t kUntouched = 0xCC;

// A readable gtest name for a table row: its number and description in letters and digits.
std::string testName(size_t index, const char* what) {
    // gtest allows only letters, digits and underscores here. The leading number keeps names apart
    // even if two descriptions reduce to the same letters, and it makes back() valid from the
    // start. A run of other characters becomes one underscore: row 5, "box drawing, three bytes",
    // gives "c5box_drawing_three_bytes".
    std::string name = std::to_string(index);
    for (const char* c = what; *c != 0; ++c) {
        const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (letter) name += *c;
        else if (name.back() != '_') name += '_';
    }
    return "c" + name;
}

struct Converted {
    Bytes stored;
    uint8_t flags;
    bool wroteBeyond;  // a byte after the stored text was changed
};

// Converts `utf8` into a store of the real size from `outPos` on.
Converted convert(const std::string& utf8, uint16_t outPos = 0) {
    // One byte more than the real store, so that a write just past its end lands in the vector and
    // is noticed instead of damaging other memory.
    std::vector<uint8_t> store(kNameStoreSize + 1, kUntouched);
    const Bytes text = bytesOf(utf8);
    const Conversion c = convertName(text.data(), uint16_t(text.size()), store.data(), outPos);
    Converted result;
    // The count is the number of bytes stored, not of bytes read: five bytes of UTF-8 for "Café"
    // give a count of 4.
    result.stored.assign(store.begin() + outPos, store.begin() + outPos + c.count);
    result.flags = c.flags;
    result.wroteBeyond = false;
    // Checks everything after the stored text, up to and including the extra byte.
    for (size_t i = outPos + c.count; i < store.size(); ++i)
        if (store[i] != kUntouched) result.wroteBeyond = true;
    return result;
}

// One row of the table. The text is a std::string so that it can contain a NUL, and the expected
// bytes are those of code page 437.
struct ConversionCase {
    const char* what;
    std::string utf8;
    Bytes expected;
    uint8_t flags;
    // gtest finds this function by argument-dependent lookup and prints the description in place
    // of the raw bytes of the row.
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.what; }
};

// The rows also fix how broken UTF-8 is counted. A lead byte takes the continuation bytes that
// really follow it and gives one question mark for them, and the byte that broke the form is then
// read anew: E2 82 41 gives "?A". A byte that cannot lead, such as C0h, takes nothing with it, so
// C0 80 gives two question marks.
class ConversionTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTable, StoresExpectedBytesAndFlags) {
    const ConversionCase& c = GetParam();
    const Converted got = convert(c.utf8);
    EXPECT_EQ(got.stored, c.expected) << c.what;
    EXPECT_EQ(got.flags, c.flags) << c.what;
    EXPECT_FALSE(got.wroteBeyond) << c.what;
}

// Spelled in escapes so that the test does not depend on how its own source is read.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, ConversionTable,
    testing::Values(
        ConversionCase{"empty text", "", {}, 0},
        ConversionCase{"ASCII", "Doom II", bytesOf("Doom II"), 0},
        ConversionCase{"Cafe with e acute", "Caf\xC3\xA9", {0x43, 0x61, 0x66, 0x82}, 0},
        ConversionCase{"umlauts and sharp s", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x9F", {0x84, 0x94, 0x81, 0x8E, 0xE1}, 0},
        ConversionCase{"no-break space is FFh", "a\xC2\xA0" "b", {'a', 0xFF, 'b'}, 0},
        ConversionCase{"box drawing, three bytes", "\xE2\x95\x94\xE2\x95\x90", {0xC9, 0xCD}, 0},
        ConversionCase{"euro sign", "\xE2\x82\xAC", {'?'}, UnknownChar},
        ConversionCase{"white smiley is not 01h", "\xE2\x98\xBA", {'?'}, UnknownChar},
        ConversionCase{"emoji between letters", "A\xF0\x9F\x98\x80" "B", {'A', '?', 'B'}, UnknownChar},
        ConversionCase{"text ends in a lead byte", "x\xC3", {'x', '?'}, UnknownChar},
        ConversionCase{"lead byte before ASCII", "\xC3\x41", {'?', 'A'}, UnknownChar},
        ConversionCase{"three-byte form cut after two", "\xE2\x82\x41", {'?', 'A'}, UnknownChar},
        ConversionCase{"three-byte form cut after one", "\xE2\x41", {'?', 'A'}, UnknownChar},
        ConversionCase{"three-byte form at the end", "\xE2\x82", {'?'}, UnknownChar},
        ConversionCase{"overlong two-byte form", "\xC0\x80", {'?', '?'}, UnknownChar},
        ConversionCase{"overlong three-byte form", "\xE0\x81\x81", {'?'}, UnknownChar},
        ConversionCase{"surrogate", "\xED\xA0\x80", {'?'}, UnknownChar},
        ConversionCase{"three-byte character of another lead", "\xE3\x81\x82", {'?'}, UnknownChar},
        ConversionCase{"two-byte character outside the code page", "\xC5\x81", {'?'}, UnknownChar},
        ConversionCase{"highest two-byte lead takes one continuation", "\xDF\xBF\x80", {'?', '?'}, UnknownChar},
        ConversionCase{"highest three-byte lead takes two continuations", "\xEF\xBF\xBF\x80", {'?', '?'}, UnknownChar},
        ConversionCase{"stray continuation", "\x80" "a", {'?', 'a'}, UnknownChar},
        ConversionCase{"four-byte form cut short", "\xF0\x9F\x41", {'?', 'A'}, UnknownChar},
        ConversionCase{"four-byte lead takes at most three continuations", "\xF0\x9F\x98\x80\x80", {'?', '?'}, UnknownChar},
        ConversionCase{"beyond U+10FFFF", "\xF5\x80", {'?', '?'}, UnknownChar},
        ConversionCase{"FFh byte", "\xFF", {'?'}, UnknownChar},
        ConversionCase{"TAB becomes a space", "a\tb", {'a', ' ', 'b'}, 0},
        ConversionCase{"NUL is kept", std::string("a\0b", 3), {'a', 0x00, 'b'}, ControlChar},
        ConversionCase{"Ctrl-Z is kept", "a\x1A", {'a', 0x1A}, ControlChar},
        ConversionCase{"DEL is no control byte", "a\x7F", {'a', 0x7F}, 0},
        ConversionCase{"several problems", "\x01\xE2\x82\xAC", {0x01, '?'}, UnknownChar | ControlChar}),
    [](const testing::TestParamInfo<ConversionCase>& row) { return testName(row.index, row.param.what); });
// clang-format on

TEST(ConvertName, NeverReadsBeyondTheGivenLength) {
    // Both calls stop inside a character whose remaining bytes do lie in the array. Length 1
    // leaves C3 without its A9, and length 2 from text + 2 leaves E2 95 without its 94. A read
    // past the length would find the whole character and store 82h or C9h, where a question mark
    // is expected.
    const uint8_t text[] = {0xC3, 0xA9, 0xE2, 0x95, 0x94};
    uint8_t store[kNameStoreSize] = {};
    Conversion c = convertName(text, 1, store, 0);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(store[0], '?');
    c = convertName(text + 2, 2, store, 0);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(store[0], '?');
}

// The limit itself is still free of any flag; Truncated begins with the next character.
TEST(ConvertName, SeventyCharactersFitExactly) {
    const Converted got = convert(std::string(70, 'x'));
    EXPECT_EQ(got.stored, Bytes(70, 'x'));
    EXPECT_EQ(got.flags, 0);
}

TEST(ConvertName, SeventyFirstCharacterIsCut) {
    const Converted got = convert(std::string(70, 'x') + "y");
    EXPECT_EQ(got.stored, Bytes(70, 'x'));
    EXPECT_EQ(got.flags, Truncated);
    EXPECT_FALSE(got.wroteBeyond);
}

TEST(ConvertName, SeventiethCharacterMayBeTwoBytes) {
    // The limit of 70 counts stored characters, not bytes of input. 69 letters and one é are 71
    // bytes of UTF-8 but 70 in the store, so nothing is cut. A second é is the 71st character and
    // sets Truncated, while the stored bytes stay the same.
    Bytes expected(69, 'x');
    expected.push_back(0x82);
    const std::string seventy = std::string(69, 'x') + "\xC3\xA9";
    EXPECT_EQ(convert(seventy).stored, expected);
    EXPECT_EQ(convert(seventy).flags, 0);
    EXPECT_EQ(convert(seventy + "\xC3\xA9").stored, expected);
    EXPECT_EQ(convert(seventy + "\xC3\xA9").flags, Truncated);
}

TEST(ConvertName, ProblemsAfterTheCutAreNotFlagged) {
    // The control byte and the euro sign stand at places 71 and 72. Conversion ends at the cut, so
    // neither ControlChar nor UnknownChar may join Truncated.
    const Converted got = convert(std::string(70, 'x') + "\x01\xE2\x82\xAC");
    EXPECT_EQ(got.stored.size(), 70u);
    EXPECT_EQ(got.flags, Truncated);
}

// Like ConversionCase, with the position in the store at which writing starts; the room left is
// kNameStoreSize - outPos.
struct StoreEndCase {
    const char* what;
    uint16_t outPos;
    std::string utf8;
    Bytes expected;
    uint8_t flags;
    friend void PrintTo(const StoreEndCase& c, std::ostream* out) { *out << c.what; }
};

class StoreEnd : public testing::TestWithParam<StoreEndCase> {};

// StoreFull means that something was left out, not that the store has no room left. With two bytes
// free, "ab" fills them without a flag, while "abc" stores the same two bytes and sets it. An
// empty text sets nothing even in a full store, and flags found before the stop are kept.
TEST_P(StoreEnd, StopsAtTheLastByte) {
    const StoreEndCase& c = GetParam();
    const Converted got = convert(c.utf8, c.outPos);
    EXPECT_EQ(got.stored, c.expected) << c.what;
    EXPECT_EQ(got.flags, c.flags) << c.what;
    EXPECT_FALSE(got.wroteBeyond) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NameStore, StoreEnd,
    testing::Values(
        StoreEndCase{"full store, empty text", kNameStoreSize, "", {}, 0},
        StoreEndCase{"full store", kNameStoreSize, "abc", {}, StoreFull},
        StoreEndCase{"room for two of three", kNameStoreSize - 2, "abc", {'a', 'b'}, StoreFull},
        StoreEndCase{"text fills the store exactly", kNameStoreSize - 2, "ab", {'a', 'b'}, 0},
        StoreEndCase{"a multi-byte character takes one byte", kNameStoreSize - 1, "\xC3\xA9", {0x82}, 0},
        StoreEndCase{"cut after a control byte", kNameStoreSize - 1, "\x01" "b", {0x01}, StoreFull | ControlChar}),
    [](const testing::TestParamInfo<StoreEndCase>& row) { return testName(row.index, row.param.what); });
// clang-format on

// ---- copyName and the messages ----

class CopyName : public testing::Test {
protected:
    void SetUp() override {
        // The catalogue is created on the heap with its fields zeroed, so the first name starts at
        // offset 0.
        catalog = std::make_unique<Catalog>();
        log.logDisabled = true;  // count and dedupe only; no TESSARIX.LOG
        // The line number matters to the dedupe: the same message counts once per line, and again
        // when this number changes.
        log.lineNumber = 7;
    }

    // Places `utf8` in the INI buffer at `at` and copies it as a name.
    ConvertedName copy(const std::string& utf8, uint16_t at = 100) {
        // copyName takes a position in the INI buffer, not a pointer, so the text has to be put
        // there first. The caller must choose `at` so that the whole text fits behind it.
        for (size_t i = 0; i < utf8.size(); ++i) catalog->iniBuffer[at + i] = uint8_t(utf8[i]);
        return copyName(*catalog, log, at, uint16_t(utf8.size()));
    }

    // The messages in the order in which they were reported. This is the list used for the dedupe,
    // so it can be shorter than diagnosticCount says.
    std::vector<CountedString> reported() const {
        return std::vector<CountedString>(log.dedupeList, log.dedupeList + log.dedupeCount);
    }

    // A name is a start and a length within nameStore; no terminator marks its end.
    Bytes stored(const ConvertedName& name) const {
        return Bytes(catalog->nameStore + name.start, catalog->nameStore + name.start + name.length);
    }

    std::unique_ptr<Catalog> catalog;
    DiagLog log{};
};

TEST_F(CopyName, AppendsNamesOneAfterAnother) {
    const ConvertedName first = copy("Caf\xC3\xA9");
    const ConvertedName second = copy("Doom", 300);
    EXPECT_EQ(first.start, 0);
    EXPECT_EQ(first.length, 4);
    // The first name was five bytes of UTF-8 but takes four in the store, so the second starts at
    // 4 and the free position ends at 4 + 4 = 8.
    EXPECT_EQ(second.start, 4);
    EXPECT_EQ(stored(first), (Bytes{0x43, 0x61, 0x66, 0x82}));
    EXPECT_EQ(stored(second), bytesOf("Doom"));
    EXPECT_EQ(catalog->nameStoreFree, 8);
    EXPECT_EQ(log.diagnosticCount, 0);
}

TEST_F(CopyName, ReportsFlagsLowestBitFirst) {
    // The control byte comes before the unknown character and the cut, yet is reported last.
    catalog->nameStoreFree = kNameStoreSize - 70;
    // The control byte, the euro sign and 68 letters make exactly 70 characters, and the store has
    // exactly 70 bytes left. The final "y" therefore meets both limits at once, and the expected
    // flag is Truncated, not StoreFull.
    const ConvertedName name = copy("\x01\xE2\x82\xAC" + std::string(68, 'x') + "y");
    EXPECT_EQ(name.length, 70);
    EXPECT_EQ(name.flags, Truncated | UnknownChar | ControlChar);
    EXPECT_EQ(catalog->nameStoreFree, kNameStoreSize);
    EXPECT_EQ(reported(), (std::vector<CountedString>{kMsgNameTruncated, kMsgUnknownChar, kMsgControlChar}));
}

TEST_F(CopyName, FullStoreStoresNothingAndReportsOncePerLine) {
    // With one byte free, "ab" keeps its first letter. "Action" then finds no room, starts at the
    // very end and has length 0. Both set StoreFull, but on the same line that counts as one
    // diagnostic.
    catalog->nameStoreFree = kNameStoreSize - 1;
    const ConvertedName cut = copy("ab");
    EXPECT_EQ(cut.length, 1);
    EXPECT_EQ(cut.flags, StoreFull);
    const ConvertedName genre = copy("Action");
    EXPECT_EQ(genre.start, kNameStoreSize);
    EXPECT_EQ(genre.length, 0);
    EXPECT_EQ(genre.flags, StoreFull);
    EXPECT_EQ(log.diagnosticCount, 1);
    // A new line makes the same message count again, which takes the total from 1 to 2.
    log.lineNumber = 8;
    copy("Doom");
    EXPECT_EQ(log.diagnosticCount, 2);
    EXPECT_EQ(reported(), (std::vector<CountedString>{kMsgNameStoreFull}));
}

// Both texts contain a euro sign and so both set UnknownChar, but the line number stays 7 and the
// message counts once.
TEST_F(CopyName, NameAndGenreOfOneLineShareTheDedupe) {
    copy("\xE2\x82\xAC name");
    copy("genre \xE2\x82\xAC");
    EXPECT_EQ(log.diagnosticCount, 1);
}

TEST(FlagMessages, AreTheNamedConstantsWithTheirExactTexts) {
    const struct {
        CountedString named;
        const char* text;
    } expected[4] = {
        {kMsgNameStoreFull, "Namensspeicher voll - Name gek\xC3\xBCrzt oder Genre entf\xC3\xA4llt"},
        {kMsgNameTruncated, "Name l\xC3\xA4nger als 70 Zeichen - wird abgeschnitten"},
        {kMsgUnknownChar, "Unbekanntes Sonderzeichen - wird als ? angezeigt"},
        {kMsgControlChar, "Steuerzeichen im Sektionsnamen"},
    };
    // The index in the table is the number of the flag's bit, so the order of the rows above has
    // to follow the bits.
    for (int bit = 0; bit < 4; ++bit) {
        const CountedString m = kNameFlagMessages[bit];
        // The same pointer, or the parser's own report would not dedupe against these.
        EXPECT_EQ(m, expected[bit].named) << "bit " << bit;
        // The length is stored with the text, so the string is built from both; a wrong stored
        // length would fail here as well as a wrong letter.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(countedText(m)), countedLength(m)),
                  expected[bit].text);
    }
}

TEST(LogFlagMessages, ReportsEachSetBitOfAnyTable) {
    // Static, so that the pointers kept in the dedupe list refer to objects that outlive each
    // call.
    static constexpr CountedLiteral first{"first"};
    static constexpr CountedLiteral second{"second"};
    static constexpr CountedLiteral third{"third"};
    const CountedString messages[3] = {first, second, third};
    auto catalog = std::make_unique<Catalog>();
    DiagLog log{};
    log.logDisabled = true;
    log.lineNumber = 3;
    // 5 is 101 in binary: bits 0 and 2 are set, so the first and third messages are reported and
    // the second is passed over.
    logFlagMessages(log, 5, messages);
    ASSERT_EQ(log.dedupeCount, 2);
    EXPECT_EQ(log.dedupeList[0], first.get());
    EXPECT_EQ(log.dedupeList[1], third.get());
    // Without a set bit nothing is reported, and the count stays at 2.
    logFlagMessages(log, 0, messages);
    EXPECT_EQ(log.diagnosticCount, 2);
}

// ---- The tables against python's cp437 codec ----

struct ReferenceRow {
    uint8_t byte;
    Bytes utf8;
    int capital;  // -1: none in code page 437
};

// Turns pairs of hex digits into bytes: "C3A9" gives C3h and A9h. The condition i + 1 < size drops
// a single digit left at the end, and an empty string gives no bytes.
Bytes fromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<ReferenceRow> pythonReference() {
    // The directory macro has to be a string literal, as it is joined with its neighbours at
    // compile time.
    const std::string command = "python3 " TESSARIX_SOURCE_DIR "/tests/tools/cp437_reference.py";
    std::vector<ReferenceRow> rows;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty result stands for failure. If python3 is missing, popen still starts a shell, which
    // then prints no rows, so both cases end in the size check of SetUp.
    if (pipe == nullptr) return rows;
    // fgets takes at most 63 characters at a time; a longer line would be split and read as two
    // rows.
    char line[64];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string byte, utf8, capital;
        fields >> byte >> utf8 >> capital;
        // Each line needs its three fields, because the first byte of the first and of the last
        // one is taken. "--" in the last field becomes -1.
        rows.push_back({fromHex(byte)[0], fromHex(utf8), capital == "--" ? -1 : fromHex(capital)[0]});
    }
    pclose(pipe);
    return rows;
}

class Cp437Reference : public testing::Test {
protected:
    // The script runs once for the whole suite, as starting python for each test would be slow.
    // The tests share the rows and just read them.
    static void SetUpTestSuite() { reference = new std::vector<ReferenceRow>(pythonReference()); }
    static void TearDownTestSuite() { delete reference; }
    // 128 rows stand for the bytes 80h to FFh. A fatal failure in SetUp makes gtest skip the test
    // body, so the bodies can rely on a complete reference.
    void SetUp() override { ASSERT_EQ(reference->size(), 128u) << "python3 with its cp437 codec is needed"; }
    static std::vector<ReferenceRow>* reference;
};

std::vector<ReferenceRow>* Cp437Reference::reference = nullptr;

// The UTF-8 form that the tables give a byte, or nothing when they do not hold it.
std::vector<Bytes> tableFormsOf(uint8_t byte) {
    // Collects every match instead of stopping at the first, so that the caller can tell a missing
    // byte (0 forms) from a doubled one (2 forms). Rows of the three-byte table leave out the lead
    // byte they share, which is put back here: C9h has the row 95 94 and gives E2 95 94.
    std::vector<Bytes> forms;
    for (const Cp437Row& row : Cp437TwoByteTable)
        if (row.cp437 == byte) forms.push_back({row.first, row.second});
    for (const Cp437Row& row : Cp437ThreeByteTable)
        if (row.cp437 == byte) forms.push_back({kCp437ThreeByteLead, row.first, row.second});
    return forms;
}

TEST_F(Cp437Reference, TablesHoldEveryHighByteOnceWithItsCharacter) {
    for (const ReferenceRow& ref : *reference) {
        const std::vector<Bytes> forms = tableFormsOf(ref.byte);
        // Has to be an ASSERT, since forms[0] in the next check exists only if there is a form.
        ASSERT_EQ(forms.size(), 1u) << "byte " << int(ref.byte);
        EXPECT_EQ(forms[0], ref.utf8) << "byte " << int(ref.byte);
    }
}

TEST_F(Cp437Reference, EveryCharacterConvertsToItsByte) {
    for (const ReferenceRow& ref : *reference) {
        uint8_t store[kNameStoreSize] = {};
        // Goes the opposite way to the table test: the reference's UTF-8 form goes in, and its
        // byte must come out as a single one without flags.
        const Conversion c = convertName(ref.utf8.data(), uint16_t(ref.utf8.size()), store, 0);
        EXPECT_EQ(c.count, 1) << "byte " << int(ref.byte);
        EXPECT_EQ(c.flags, 0) << "byte " << int(ref.byte);
        EXPECT_EQ(store[0], ref.byte) << "byte " << int(ref.byte);
    }
}

TEST(Cp437Tables, RowsAreOrderedByTheirByte) {
    // Each row is compared with the one before it. The strict comparison also rules out the same
    // byte twice within one table.
    for (uint8_t i = 1; i < kCp437TwoByteRows; ++i)
        EXPECT_LT(Cp437TwoByteTable[i - 1].cp437, Cp437TwoByteTable[i].cp437);
    for (uint8_t i = 1; i < kCp437ThreeByteRows; ++i)
        EXPECT_LT(Cp437ThreeByteTable[i - 1].cp437, Cp437ThreeByteTable[i].cp437);
}

TEST_F(Cp437Reference, UpperCasePairsAreTheLatinCapitals) {
    std::set<uint8_t> lowers;
    for (const UpperCasePair& pair : UpperCasePairs) {
        lowers.insert(pair.lower);
        // Uses the byte as a row number, which needs the reference rows in byte order from 80h on:
        // é is 82h and stands in row 2. For a byte below 80h, at() would throw instead of reading
        // elsewhere.
        EXPECT_EQ(reference->at(pair.lower - 0x80).capital, pair.upper) << "byte " << int(pair.lower);
    }
    // Python also knows sigma and phi; the program leaves Greek letters as they are.
    for (const ReferenceRow& ref : *reference) {
        // What is left are letters with a capital in the code page that the program's pairs do not
        // include.
        if (ref.capital < 0 || lowers.count(ref.byte)) continue;
        // Greek letters have the lead bytes CEh and CFh in UTF-8. Masking with FEh drops the
        // lowest bit, so both compare equal to CEh; sigma, CF 83, passes this way.
        EXPECT_EQ(ref.utf8[0] & 0xFE, 0xCE) << "byte " << int(ref.byte) << " is not Greek";
    }
}

TEST(ConvertName, AsciiStaysItself) {
    // Runs from the space to the tilde. Control bytes and DEL have rows of their own in the table
    // above.
    for (int b = 0x20; b < 0x7F; ++b) {
        const Converted got = convert(std::string(1, char(b)));
        EXPECT_EQ(got.stored, Bytes{uint8_t(b)});
        EXPECT_EQ(got.flags, 0);
    }
}

}  // namespace
