// Tests of code page 437 upper-casing, genre normalisation (ß to SS) and the numbering of
// distinct genres in the genre table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/genre_table.h"
#include "catalog/name_conversion.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The single code page 437 byte of one UTF-8 character.
uint8_t cp437Of(const std::string& utf8) {
    // Asks the name converter for the byte instead of keeping a second table here. The checks
    // below make sure that one character became exactly one byte and raised no flag.
    uint8_t store[kNameStoreSize] = {};
    const Conversion c =
        convertName(reinterpret_cast<const uint8_t*>(utf8.data()), uint16_t(utf8.size()), store, 0);
    EXPECT_EQ(c.count, 1) << utf8;
    EXPECT_EQ(c.flags, 0) << utf8;
    return store[0];
}

TEST(ToUpperCp437, ChangesOnlyAsciiLettersAndTheEightPairs) {
    uint8_t expected[256];
    // Starts with every byte mapped to itself, so the final loop also catches a byte that changes
    // although it should not.
    for (int b = 0; b < 256; ++b) expected[b] = uint8_t(b);
    for (int b = 'a'; b <= 'z'; ++b) expected[b] = uint8_t(b - 'a' + 'A');
    const char* const pairs[][2] = {
        {"\xC3\xBC", "\xC3\x9C"},  // ü Ü
        {"\xC3\xA9", "\xC3\x89"},  // é É
        {"\xC3\xA4", "\xC3\x84"},  // ä Ä
        {"\xC3\xA5", "\xC3\x85"},  // å Å
        {"\xC3\xA7", "\xC3\x87"},  // ç Ç
        {"\xC3\xA6", "\xC3\x86"},  // æ Æ
        {"\xC3\xB6", "\xC3\x96"},  // ö Ö
        {"\xC3\xB1", "\xC3\x91"},  // ñ Ñ
    };
    // Indexed by the lower-case byte: for ä, entry 84h becomes 8Eh.
    for (const auto& pair : pairs) expected[cp437Of(pair[0])] = cp437Of(pair[1]);
    // ß, ÿ and the Greek letters stay; ß becomes SS only in a genre.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(toUpperCp437(uint8_t(b)), expected[b]) << "byte " << b;
}

// Takes genre texts through the steps in their required order: copy converts the text to the end
// of the name store, normalizeGenre upper-cases it there, and findOrAddGenre either keeps it as a
// new genre or drops it again. Each step works on what the one before left at the end of the
// store, so nothing else may be added in between.
class GenreTable : public testing::Test {
protected:
    void SetUp() override {
        catalog = std::make_unique<Catalog>();
        log.logDisabled = true;
        log.lineNumber = 1;
        copy("Doom");  // a name before the genres, so that no genre starts at 0
    }

    // Every text overwrites the start of iniBuffer; only the name store grows from call to call.
    ConvertedName copy(const std::string& utf8) {
        for (size_t i = 0; i < utf8.size(); ++i) catalog->iniBuffer[i] = uint8_t(utf8[i]);
        return copyName(*catalog, log, 0, uint16_t(utf8.size()));
    }

    // The section parser's way with a genre text, as far as it succeeds.
    GenreLookup addGenre(const std::string& utf8) {
        const ConvertedName text = copy(utf8);
        // The look-up needs this length and not text.length, because each ß adds a byte: Straße
        // has 6 converted bytes and 7 normalised ones.
        uint8_t length = 0;
        EXPECT_TRUE(normalizeGenre(*catalog, text.start, text.length, length)) << utf8;
        return findOrAddGenre(*catalog, text.start, length);
    }

    // Numbers index the slots directly and start at 1, as 0 stands for no genre.
    Bytes genreText(uint8_t number) const {
        const GenreSlot& slot = catalog->genres[number];
        return Bytes(catalog->nameStore + slot.offset, catalog->nameStore + slot.offset + slot.length);
    }

    // Half-open: the byte at the end offset is not included.
    Bytes storeBytes(uint16_t from, uint16_t to) const {
        return Bytes(catalog->nameStore + from, catalog->nameStore + to);
    }

    std::unique_ptr<Catalog> catalog;
    DiagLog log{};
};

struct NormalizeCase {
    std::string utf8;
    Bytes expected;
    // GoogleTest finds this friend when it prints a parameter, so a failing case is shown by its
    // text.
    friend void PrintTo(const NormalizeCase& c, std::ostream* out) { *out << "\"" << c.utf8 << "\""; }
};

class NormalizeGenre : public GenreTable, public testing::WithParamInterface<NormalizeCase> {};

TEST_P(NormalizeGenre, UpperCasesInPlace) {
    const NormalizeCase& c = GetParam();
    const ConvertedName text = copy(c.utf8);
    uint8_t length = 0;
    ASSERT_TRUE(normalizeGenre(*catalog, text.start, text.length, length));
    EXPECT_EQ(length, c.expected.size());
    EXPECT_EQ(storeBytes(text.start, uint16_t(text.start + length)), c.expected);
    // The free mark has to follow the growth. Straße starts at 4, right after Doom, and ends at 10
    // once converted; normalising moves the mark to 11.
    EXPECT_EQ(catalog->nameStoreFree, text.start + length);
    // Widening shifts bytes within the store, and the name in front must not be touched.
    EXPECT_EQ(storeBytes(0, 4), bytesOf("Doom"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, NormalizeGenre,
    testing::Values(
        NormalizeCase{"Action", bytesOf("ACTION")},
        NormalizeCase{"\xC3\xA4rger", {0x8E, 0x52, 0x47, 0x45, 0x52}},                 // ärger
        NormalizeCase{"Stra\xC3\x9F" "e", bytesOf("STRASSE")},                          // Straße
        NormalizeCase{"\xC3\x9F", bytesOf("SS")},
        NormalizeCase{"\xC3\x9F" "a\xC3\x9F", bytesOf("SSASS")},
        NormalizeCase{"\xC3\xA9\xC3\xB1\xC3\xA7\xC3\xA5\xC3\xA6\xC3\xB6\xC3\xBC",      // éñçåæöü
                      {0x90, 0xA5, 0x80, 0x8F, 0x92, 0x99, 0x9A}},
        NormalizeCase{"\xC3\xBF\xC3\xA1\xC3\x9F", {0x98, 0xA0, 'S', 'S'}},             // ÿáß
        NormalizeCase{"{|}~\x7F 1-2", bytesOf("{|}~\x7F 1-2")},
        NormalizeCase{"", {}}));
// clang-format on

TEST_F(GenreTable, SeventySharpSGrowToTheLongestGenre) {
    std::string text;
    // One more than a name can hold: the copy keeps 70 of the 71, and doubling them gives 140
    // bytes.
    for (int i = 0; i < 71; ++i) text += "\xC3\x9F";
    const ConvertedName name = copy(text);
    ASSERT_EQ(name.length, 70);
    uint8_t length = 0;
    ASSERT_TRUE(normalizeGenre(*catalog, name.start, name.length, length));
    EXPECT_EQ(length, 140);
    EXPECT_EQ(storeBytes(name.start, catalog->nameStoreFree), Bytes(140, 'S'));
}

TEST_F(GenreTable, SharpSFillsTheStoreExactly) {
    // The two converted bytes leave two free, exactly what the two ß need to grow.
    catalog->nameStoreFree = kNameStoreSize - 4;
    const ConvertedName name = copy("\xC3\x9F\xC3\x9F");
    uint8_t length = 0;
    ASSERT_TRUE(normalizeGenre(*catalog, name.start, name.length, length));
    EXPECT_EQ(length, 4);
    EXPECT_EQ(catalog->nameStoreFree, kNameStoreSize);
    EXPECT_EQ(storeBytes(name.start, kNameStoreSize), bytesOf("SSSS"));
}

TEST_F(GenreTable, SharpSWithoutRoomChangesNothing) {
    // The copy takes two of the three bytes. Growing needs two more and one is left, so the call
    // must fail.
    catalog->nameStoreFree = kNameStoreSize - 3;
    const ConvertedName name = copy("\xC3\x9F\xC3\x9F");
    ASSERT_EQ(catalog->nameStoreFree, kNameStoreSize - 1);
    uint8_t length = 99;
    EXPECT_FALSE(normalizeGenre(*catalog, name.start, name.length, length));
    EXPECT_EQ(catalog->nameStoreFree, kNameStoreSize - 1);
    // Still two unexpanded ß (E1h): the room is checked before anything is rewritten, so a failure
    // leaves no half-changed text.
    EXPECT_EQ(storeBytes(name.start, kNameStoreSize - 1), (Bytes{0xE1, 0xE1}));
}

TEST_F(GenreTable, TextWithoutSharpSNeedsNoRoom) {
    // The six letters fill the store to its last byte, so this passes only if upper-casing works
    // without spare room.
    catalog->nameStoreFree = kNameStoreSize - 6;
    const ConvertedName name = copy("action");
    uint8_t length = 0;
    ASSERT_TRUE(normalizeGenre(*catalog, name.start, name.length, length));
    EXPECT_EQ(storeBytes(name.start, kNameStoreSize), bytesOf("ACTION"));
}

TEST_F(GenreTable, SpellingsOfOneGenreShareItsNumber) {
    // kept: the bytes the store keeps, the new genre's text; a repeat is dropped again.
    const struct {
        const char* utf8;
        uint8_t number;
        uint8_t kept;
    } sequence[] = {
        {"Action", 1, 6},
        {"Adventure", 2, 9},
        {"ACTION", 1, 0},
        {"action", 1, 0},
        {"Stra\xC3\x9F"
         "e",
         3, 7},
        {"STRASSE", 3, 0},
        {"strasse", 3, 0},
        {"\xC3\xA4rger", 4, 5},
        {"\xC3\x84rger", 4, 0},
        {"adventure", 2, 0},
        {"Act", 5, 3},
        {"Actions", 6, 7},
        {"act", 5, 0},
        {"a", 7, 1},
        {"bx", 8, 2},
        {"ab", 9, 2},  // AB stands in the store right after A
    };
    // The steps share one catalogue, so their order fixes the numbers. Act after ACTION, and
    // Actions after both, show that a common beginning is not a match. A and BX lie side by side
    // in the store as ABX, yet ab gets its own number 9: the comparison must respect where each
    // genre starts and ends.
    for (const auto& step : sequence) {
        // Taken before the text is copied in, so the difference afterwards is what the step left
        // behind for good: 7 for Straße, 0 for a spelling already known.
        const uint16_t before = catalog->nameStoreFree;
        const GenreLookup got = addGenre(step.utf8);
        EXPECT_TRUE(got.ok) << step.utf8;
        EXPECT_EQ(got.number, step.number) << step.utf8;
        EXPECT_EQ(catalog->nameStoreFree, before + step.kept) << step.utf8;
    }
    EXPECT_EQ(catalog->genreCount, 9);
    EXPECT_EQ(genreText(1), bytesOf("ACTION"));
    EXPECT_EQ(genreText(2), bytesOf("ADVENTURE"));
    EXPECT_EQ(genreText(3), bytesOf("STRASSE"));
    EXPECT_EQ(genreText(4), (Bytes{0x8E, 0x52, 0x47, 0x45, 0x52}));
}

TEST_F(GenreTable, EmptyTextIsNoGenre) {
    const uint16_t before = catalog->nameStoreFree;
    const GenreLookup got = addGenre("");
    // An empty text succeeds with number 0, which keeps it apart from a full table, where ok is
    // false.
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.number, 0);
    EXPECT_EQ(catalog->genreCount, 0);
    EXPECT_EQ(catalog->nameStoreFree, before);
}

TEST_F(GenreTable, FullTableDropsNewGenresButFindsKnownOnes) {
    EXPECT_EQ(addGenre("ACTION").number, 1);
    // Together with ACTION this fills all 16 places.
    for (int g = 2; g <= 16; ++g) {
        const GenreLookup got = addGenre("Genre " + std::to_string(g));
        EXPECT_TRUE(got.ok);
        EXPECT_EQ(got.number, g);
    }
    // Taken once the table is full; neither the refused genre nor the later look-ups may leave
    // bytes in the store.
    const uint16_t before = catalog->nameStoreFree;
    const GenreLookup extra = addGenre("Puzzle");
    EXPECT_FALSE(extra.ok);
    EXPECT_EQ(catalog->genreCount, 16);
    EXPECT_EQ(catalog->nameStoreFree, before);

    // A full table must still be searched before a text is refused, from the first genre to the
    // sixteenth.
    const GenreLookup known = addGenre("action");
    EXPECT_TRUE(known.ok);
    EXPECT_EQ(known.number, 1);
    EXPECT_EQ(addGenre("genre 16").number, 16);
    EXPECT_EQ(catalog->nameStoreFree, before);
}

}  // namespace
