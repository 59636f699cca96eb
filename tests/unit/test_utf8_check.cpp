// Unit tests of the UTF-8 check, held against python's strict decoder.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/line_census.h"
#include "catalog/utf8_check.h"
#include "tests/unit/catalog_test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// wellFormedLength walked over a whole text: the offset of the first byte that does not
// begin a well-formed sequence within [0, length), or `length` when all of it is well-formed.
uint16_t findBadUtf8(const uint8_t* text, uint16_t length) {
    uint16_t pos = 0;
    while (pos < length) {
        if (text[pos] < 0x80) {
            ++pos;
            continue;
        }
        const uint8_t taken = wellFormedLength(text + pos, uint16_t(length - pos));
        if (taken == 0) return pos;
        pos = uint16_t(pos + taken);
    }
    return length;
}

// Exactly sized, so a sanitizer build catches a look past the end.
std::unique_ptr<uint8_t[]> exactCopy(const Bytes& text) {
    std::unique_ptr<uint8_t[]> copy(new uint8_t[text.size()]);
    std::copy(text.begin(), text.end(), copy.get());
    return copy;
}

uint16_t firstBad(const Bytes& text) { return findBadUtf8(exactCopy(text).get(), uint16_t(text.size())); }

// The census of the INI text, which checks the encoding in the same pass as the line ends.
TextCensus censusOf(const Bytes& text) { return takeCensus(exactCopy(text).get(), uint16_t(text.size())); }

TEST(FindBadUtf8, RejectsAndAccepts) {
    struct Case {
        Bytes text;
        uint16_t bad;  // offset of the first ill-formed sequence, or the length
    } cases[] = {
        {{0xC0, 0x80}, 0},              // overlong NUL
        {{0xED, 0xA0, 0x80}, 0},        // surrogate
        {{0xF4, 0x90, 0x80, 0x80}, 0},  // beyond U+10FFFF
        {{'a', 0xC3}, 1},               // cut short by the end of the text
        {{0xC3, 0xA4}, 2},              // ä
        {{0xE2, 0x94, 0x80}, 3},        // ─
        {{'a', 'b', 0xE2, 0x94, 0x80, 0xFF}, 5},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(firstBad(c.text), c.bad) << ::testing::PrintToString(c.text);
}

// Byte strings rich in the boundaries of the encoding: each token is ASCII, a well-formed
// sequence, a lone continuation or lead byte, a sequence cut short, an overlong form, a
// surrogate or a code point beyond U+10FFFF.
Bytes randomText(std::mt19937& random) {
    auto pick = [&](uint32_t low, uint32_t high) {
        return std::uniform_int_distribution<uint32_t>(low, high)(random);
    };
    auto encode = [](uint32_t cp, int size) {
        Bytes out;
        if (size == 1) return Bytes{uint8_t(cp)};
        static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
        out.push_back(uint8_t(kLead[size] | (cp >> (6 * (size - 1)))));
        for (int i = size - 2; i >= 0; --i) out.push_back(uint8_t(0x80 | ((cp >> (6 * i)) & 0x3F)));
        return out;
    };
    Bytes text;
    const uint32_t tokens = pick(0, 6);
    for (uint32_t t = 0; t < tokens; ++t) {
        Bytes token;
        switch (pick(0, 9)) {
        case 0: token = {uint8_t(pick(0, 0x7F))}; break;
        case 1: token = {uint8_t(pick(0x80, 0xFF))}; break;
        case 2: token = encode(pick(0x80, 0x7FF), 2); break;
        case 3: token = encode(pick(0x800, 0xFFFF), 3); break;
        case 4: token = encode(pick(0x10000, 0x10FFFF), 4); break;
        case 5: token = encode(pick(0, 0x7FF), pick(2, 4)); break;   // overlong, mostly
        case 6: token = encode(pick(0xD800, 0xDFFF), 3); break;      // surrogate
        case 7: token = encode(pick(0x10FFF0, 0x13FFFF), 4); break;  // around the top
        case 8:
            token = encode(pick(0x80, 0x10FFFF), pick(2, 4));
            token.pop_back();
            break;
        default: token = {uint8_t(pick(0xC0, 0xFF)), uint8_t(pick(0x70, 0xC8))}; break;
        }
        text.insert(text.end(), token.begin(), token.end());
    }
    return text;
}

// clang-format off
std::vector<Bytes> classicAndRandomCases() {
    std::vector<Bytes> cases = {
        {0x7F}, {0x80}, {0xBF}, {0xC0, 0x80}, {0xC1, 0xBF}, {0xC2, 0x80}, {0xDF, 0xBF},
        {0xE0, 0x80, 0x80}, {0xE0, 0x9F, 0xBF}, {0xE0, 0xA0, 0x80}, {0xEC, 0xBF, 0xBF},
        {0xED, 0x9F, 0xBF}, {0xED, 0xA0, 0x80}, {0xED, 0xBF, 0xBF}, {0xEE, 0x80, 0x80},
        {0xEF, 0xBF, 0xBF}, {0xEF, 0xBB, 0xBF}, {0xF0, 0x80, 0x80, 0x80}, {0xF0, 0x8F, 0xBF, 0xBF},
        {0xF0, 0x90, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}, {0xF4, 0x8F, 0xBF, 0xBF},
        {0xF4, 0x90, 0x80, 0x80}, {0xF5, 0x80, 0x80, 0x80}, {0xF8, 0x88, 0x80, 0x80, 0x80},
        {0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, {0xFE}, {0xFF}, {0xC3}, {0xE2, 0x94}, {0xF0, 0x9F, 0x98},
        {0xC3, 0x41}, {0xE2, 0x41, 0x80}, {0xE2, 0x94, 0xC3, 0xA4}, {0xF0, 0x9F, 0x98, 0x80, 0x80},
        {'a', 0xC3, 0xA4, 'b', 0xFF}, {0x00, 0x1A, 0x0D, 0x0A},
    };
    std::mt19937 random(20240611);
    for (int i = 0; i < 4000; ++i) cases.push_back(randomText(random));
    return cases;
}
// clang-format on

TEST(FindBadUtf8, AgreesWithPythonsStrictDecoder) {
    const std::vector<Bytes> cases = classicAndRandomCases();
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string stem = "tessarix_utf8_" + std::to_string(::getpid());
    const std::filesystem::path input = dir / (stem + ".in");
    const std::filesystem::path output = dir / (stem + ".out");
    {
        std::ofstream out(input);
        for (const Bytes& c : cases) {
            for (uint8_t b : c) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", b);
                out << hex;
            }
            out << '\n';
        }
    }
    const std::string command = "python3 " TESSARIX_SOURCE_DIR "/tests/tools/utf8_first_error.py " +
                                input.string() + " " + output.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream in(output);
    size_t compared = 0;
    unsigned long expected = 0;
    for (const Bytes& c : cases) {
        ASSERT_TRUE(in >> expected);
        EXPECT_EQ(firstBad(c), expected) << ::testing::PrintToString(c);
        // The census passes over whole sequences: it must agree, and still see every line end.
        const TextCensus census = censusOf(c);
        EXPECT_EQ((census.flags & NotUtf8) != 0, expected != c.size()) << ::testing::PrintToString(c);
        const std::string asText(c.begin(), c.end());
        EXPECT_EQ(census.lines, catalog_test::lineCount(asText)) << ::testing::PrintToString(c);
        EXPECT_EQ((census.flags & HasNul) != 0, asText.find('\0') != std::string::npos);
        ++compared;
    }
    EXPECT_EQ(compared, cases.size());
    std::filesystem::remove(input);
    std::filesystem::remove(output);
}

TEST(CensusUtf8, LooksOnlyAtTheText) {
    // ä whose second byte lies past the end: a sequence cut short by the end of the text.
    struct Case {
        uint16_t end;
        bool notUtf8;
    } cases[] = {{2, false}, {1, true}, {0, false}};
    const uint8_t text[] = {0xC3, 0xA4};
    for (const Case& c : cases)
        EXPECT_EQ((takeCensus(text, c.end).flags & NotUtf8) != 0, c.notUtf8) << "end " << c.end;
}

}  // namespace
