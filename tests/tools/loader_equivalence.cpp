// loader-equivalence [--record] DIGESTS: loads thousands of generated INIs as every start
// does (loadJudgedCatalog, on the in-memory machine) and compares what each load gives,
// the catalogue and the log byte for byte, with the digests recorded in DIGESTS from the
// loader as it stood before its speed work. With --record it writes DIGESTS instead.
//
// The INIs come from a fixed pseudo-random sequence, so every machine makes the same ones:
// headers of every form with marks, genres and groups, long names and umlauts, bad UTF-8,
// BOMs, NUL and Ctrl-Z, every kind of line end, full tables and a full name store, files
// larger than the buffer. A digest covers what the rest of the program reads: the
// counters, every entry, the marks, the genres, the used name store and the log.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/ini_load.h"
#include "common/file_names.h"
#include "diag/diag_log.h"
#include "platform/memory/memory_dos.h"

namespace {

// One generator, seeded once in main, feeds makeIni, and each text goes straight into digestLoad,
// which loads it on a fresh catalogue and folds the outcome into the running digest. Sixteen INIs
// share a digest, so 4096 of them give 256 lines in DIGESTS. Since the INIs come from one stream
// of draws, adding, dropping or reordering a single draw, or changing the length of a table,
// changes the INIs from there on and makes the recorded digests useless for comparison.
constexpr unsigned kIniCount = 4096;
constexpr unsigned kPerDigest = 16;  // INIs per recorded digest

// xorshift32: the same numbers on every machine and compiler.
struct Random {
    // Must not be 0: the shifts and XORs would then give 0 for ever.
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // `n` must not be 0, as it is the divisor; the result lies in 0..n-1.
    unsigned below(unsigned n) { return next() % n; }
    bool chance(unsigned percent) { return below(100) < percent; }
};

const char* const kWords[] = {"Rätsel", "Höhle", "Straße", "König", "Über",  "Spiel", "der",
                              "A",      "b",     "Café",   "Ärger", "Grüße", "x",     "Fußball",
                              "Déjà",   "Ω",     "½",      "█",     "€",     "☺"};
// Case variants and ß against SS test how genres are matched. Even if those variants count as one
// genre, 18 different ones remain, more than the 16 a catalogue holds, so a long INI can fill the
// genre table.
const char* const kGenres[] = {"Action",     "ACTION",     "action",    "Straße",      "STRASSE", "Ärger",
                               "ärger",      "Denkspiel",  "Sport",     "Rennen",      "RPG",     "Strategie",
                               "Jump'n'Run", "Simulation", "Lernspiel", "Prügelspiel", "Kampf",   "Flug",
                               "ß",          "ßßß",        "Karten",    "Würfel"};
// Some literals are split after a hex escape because the escape takes every hex digit that
// follows: written in one piece, "\xBF" would swallow the "ec" of "echo".
const char* const kBodies[] = {"cd \\SPIELE\\X",
                               "X.EXE",
                               "rem nothing",
                               "REM",
                               "Rem text",
                               "REMARK",
                               "; comment",
                               "  ; comment",
                               "\techo tab",
                               "call SETUP.BAT",
                               "echo ß",
                               "\xEF\xBB\xBF"
                               "echo",
                               "  \xEF\xBB\xBF"
                               "echo",
                               "\x01"
                               "echo",
                               "r",
                               "re"};
// The views carry their length, which the NUL entry needs: built from the plain literal it would
// be empty.
const std::string_view kOddBytes[] = {"\xC3",
                                      "\xC0\x80",
                                      "\xED\xA0\x80",
                                      "\xF4\x90\x80\x80",
                                      "\xF0\x9F\x98\x80",
                                      "\xE2\x82",
                                      "\x80",
                                      "\xFF",
                                      "\x1A",
                                      std::string_view("\0", 1),
                                      "\t",
                                      "\x7F"};
// CR LF stands six times in nine, so two draws in three give the usual line end and the rest a
// lone LF, a lone CR or CR CR LF.
const char* const kLineEnds[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\n", "\r", "\r\r\n"};

void addName(Random& random, std::string& out, unsigned maxWords, bool tidy) {
    // At least a quarter of maxWords, plus 0..maxWords: 5 gives 1..6 words, 30 gives 7..37 and 60
    // gives 15..75.
    const unsigned words = maxWords / 4 + random.below(maxWords + 1);
    for (unsigned w = 0; w < words; ++w) {
        if (w != 0) out += random.chance(10) ? "\t" : " ";
        out += kWords[random.below(sizeof kWords / sizeof *kWords)];
        if (!tidy && random.chance(3)) {
            out += kOddBytes[random.below(sizeof kOddBytes / sizeof *kOddBytes)];
        }
    }
}

// How one INI is made: a few lines or many, tidy (CR LF only, no odd bytes, as a user's
// file mostly is), or with long names that fill the name store.
struct Style {
    unsigned lines;
    unsigned headerShare;  // percent of the lines
    bool tidy;
    bool longNames;
};

void addHeader(Random& random, std::string& out, const Style& style) {
    // These headers carry no name or genre, so they return before the parts below are drawn.
    if (random.chance(8)) {
        out += random.chance(80) ? "[-]" : "[-x]";
        if (random.chance(10)) out += "!";
        return;
    }
    if (random.chance(3)) out += "\xEF\xBB\xBF";
    if (random.chance(5)) out += "  ";
    out += "[";
    if (random.chance(12)) out += "+";
    if (random.chance(4)) out += " ";
    addName(random, out, style.longNames ? 60 : random.chance(5) ? 30 : 5, style.tidy);
    if (random.chance(40)) {
        out += random.chance(10) ? " ; " : ";";
        // One time in twenty nothing follows the semicolon, which leaves the genre empty.
        if (!random.chance(5)) out += kGenres[random.below(sizeof kGenres / sizeof *kGenres)];
        if (random.chance(3)) out += ";more";
    }
    if (random.chance(3)) out += random.chance(50) ? "[" : "]";
    if (!random.chance(3)) out += "]";
    // Normally 0..3 marks, the range an entry can hold; one header in twenty draws from 0..5 and
    // so can exceed it.
    out.append(random.below(random.chance(5) ? 6 : 4), '!');
    if (random.chance(3)) out += " trailing";
    if (random.chance(5)) out += " \t";
}

std::string makeIni(Random& random) {
    std::string ini;
    const unsigned kind = random.below(10);
    // Kind 0 gives 0..3 lines, 1 to 5 give 0..119, and 6 to 9 give 200..1799. Braced initialisers
    // are evaluated left to right, so the line count is drawn before the header share with every
    // compiler; as arguments of a function call the order would be open and the INIs could differ.
    const Style style{kind == 0  ? random.below(4)
                      : kind < 6 ? random.below(120)
                                 : 200 + random.below(1600),
                      15 + random.below(50), kind == 6 || kind == 7, kind == 9};
    for (unsigned n = 0; n < style.lines; ++n) {
        if (random.chance(style.headerShare)) {
            addHeader(random, ini, style);
        } else if (random.chance(10)) {
            if (random.chance(50)) ini += "   ";
        } else {
            ini += kBodies[random.below(sizeof kBodies / sizeof *kBodies)];
            if (!style.tidy && random.chance(5)) ini.append(120 + random.below(20), 'x');
        }
        if (!style.tidy && random.chance(1))
            ini += kOddBytes[random.below(sizeof kOddBytes / sizeof *kOddBytes)];
        if (style.tidy) ini += "\r\n";
        else if (n + 1 != style.lines || !random.chance(20))
            ini += kLineEnds[random.below(sizeof kLineEnds / sizeof *kLineEnds)];
    }
    if (style.tidy) return ini;
    if (random.chance(5)) ini.append(1 + random.below(3), '\x1A');
    if (random.chance(2)) ini.insert(0, "\xEF\xBB\xBF");
    return ini;
}

// FNV-1a, 32 bits.
struct Digest {
    uint32_t value = 2166136261u;
    // Each byte is XORed in before the multiplication, which wraps at 32 bits, so the order of the
    // calls counts as much as the values.
    void add(const void* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i)
            value = (value ^ static_cast<const uint8_t*>(bytes)[i]) * 16777619u;
    }
    // Hashes the number as it lies in memory, so recorded digests fit only machines with the same
    // byte order and size of unsigned.
    void add(unsigned number) { add(&number, sizeof number); }
};

struct LoadState {
    Catalog catalog;
    DiagLog log;
};

void digestLoad(const std::string& ini, Digest& digest) {
    // A new zeroed state for each INI, so nothing from the load before can reach this digest.
    auto state = std::make_unique<LoadState>();
    MemoryDos& dos = memoryDos();
    // Replaces the whole machine, which also drops the log the previous load left in it.
    dos = MemoryDos{.iniName = kIniFileName,
                    .logName = kLogFileName,
                    .iniOpens = true,
                    .iniReads = true,
                    .ini = {ini.begin(), ini.end()},
                    .iniSize = uint32_t(ini.size())};
    const Catalog& c = state->catalog;
    // The load has to run first: `c` refers to the same catalogue, and everything hashed below is
    // its result.
    digest.add(loadJudgedCatalog(state->catalog, state->log));
    for (unsigned value :
         {unsigned{c.storedEnd}, unsigned{c.textEnd}, unsigned{c.nameStoreFree}, unsigned{c.entryCount},
          unsigned{c.titleCount}, unsigned{c.genreCount}, unsigned{c.hasGroups},
          unsigned{c.allTitlesHaveGenre}, unsigned{c.duplicateNames}, unsigned{c.iniTooLarge},
          unsigned{state->log.iniStatus}, unsigned{state->log.diagnosticCount}})
        digest.add(value);
    // Entries and genres are numbered from 1, so slot 0 is left out.
    for (unsigned e = 1; e <= c.entryCount; ++e) {
        const CatalogEntry& entry = c.entries[e];
        for (unsigned value :
             {unsigned{entry.nameOffset}, unsigned{entry.bodyStart}, unsigned{entry.bodyLength},
              unsigned{entry.nameLength}, unsigned{entry.kind}, unsigned{entry.groupNumber},
              unsigned{entry.genreNumber}, unsigned{c.markerLevels[e]}, unsigned{c.groupOpen[e]}})
            digest.add(value);
    }
    for (unsigned g = 1; g <= c.genreCount; ++g) {
        digest.add(c.genres[g].offset);
        digest.add(c.genres[g].length);
    }
    // Stops at nameStoreFree, so a loader may leave different bytes in the unused rest without
    // changing the digest.
    digest.add(c.nameStore, c.nameStoreFree);
    // Tells a missing log from an empty one, which the bytes alone would not.
    digest.add(unsigned(dos.logExists));
    digest.add(dos.log.data(), dos.log.size());
}

}  // namespace

int main(int argc, char** argv) {
    const bool record = argc == 3 && strcmp(argv[1], "--record") == 0;
    if (argc != 2 && !record) {
        fprintf(stderr, "usage: loader-equivalence [--record] DIGESTS\n");
        return 64;
    }
    const char* path = argv[argc - 1];
    Random random{0x7E55A41Du};
    std::vector<uint32_t> digests;
    for (unsigned block = 0; block < kIniCount / kPerDigest; ++block) {
        Digest digest;
        for (unsigned i = 0; i < kPerDigest; ++i) digestLoad(makeIni(random), digest);
        digests.push_back(digest.value);
    }
    // All loads are done before DIGESTS is opened for writing, so a crash in the loader leaves the
    // old file intact.
    if (record) {
        FILE* out = fopen(path, "w");
        if (!out) return 73;
        fprintf(out, "# loader-equivalence: one digest per %u generated INIs, in order\n", kPerDigest);
        for (uint32_t d : digests) fprintf(out, "%08x\n", d);
        // Buffered lines may reach the disk only on closing, so a failed write can show up here
        // first.
        return fclose(out) == 0 ? 0 : 74;
    }
    FILE* in = fopen(path, "r");
    if (!in) {
        fprintf(stderr, "loader-equivalence: cannot read %s\n", path);
        return 66;
    }
    char line[128];
    std::vector<uint32_t> recorded;
    while (fgets(line, sizeof line, in))
        if (line[0] != '#') recorded.push_back(uint32_t(strtoul(line, nullptr, 16)));
    fclose(in);
    unsigned differ = 0;
    for (size_t b = 0; b < digests.size(); ++b) {
        // A block with no recorded digest counts as different. Only the first ten are printed, but
        // `differ` counts on; block 3, for example, is reported as INIs 48..63.
        if (b < recorded.size() && recorded[b] == digests[b]) continue;
        if (++differ <= 10)
            fprintf(stderr, "loader-equivalence: INIs %zu..%zu load differently\n", b * kPerDigest,
                    b * kPerDigest + kPerDigest - 1);
    }
    // Catches surplus recorded digests, which the loop never looks at: with 257 recorded and the
    // first 256 equal, `differ` is 0 and the run still fails.
    if (recorded.size() != digests.size()) {
        fprintf(stderr, "loader-equivalence: %zu digests recorded, %zu made\n", recorded.size(),
                digests.size());
        return 1;
    }
    printf("loader-equivalence: %u INIs, %u blocks differ\n", kIniCount, differ);
    return differ == 0 ? 0 : 1;
}
