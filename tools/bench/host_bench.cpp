// tessarix-bench DIR KEY...: runs the program once in DIR on the host machine with the keys
// given as hex BIOS key codes, for tools/bench.sh under callgrind. The run is cut into
// parts, each dumped by callgrind under its own name: "baseline" (one pass over
// TESSARIX.INI's bytes counting line ends, as the plainest reader would: the load's
// yardstick), "load" (loadCatalog, from the start of loadJudgedCatalog to its call of
// findDuplicateNames: both calls go between files, where the linker redirects them),
// "wait" at every key wait (so the part before the first wait is the start-up and each
// later one a key). CELLS.TXT gets the screen cells written in each part from the first
// key wait on, and beside them how many cells show another character or attribute at the
// part's end than at its start (the least that part had to write). Outside valgrind the
// dumps do nothing.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <valgrind/callgrind.h>

#include "app/tessarix_main.h"
#include "catalog/ini_load.h"
#include "platform/host/host_machine.h"

extern "C" {
uint16_t __real__Z11biosReadKeyv();
bool __real__Z17loadJudgedCatalogR7CatalogR7DiagLog(Catalog& catalog, DiagLog& log);
void __real__Z18findDuplicateNamesR7Catalog(Catalog& catalog);
void __real__Z7putCellhhhh(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute);
void __real__Z12putAttributehhh(uint8_t row, uint8_t column, uint8_t attribute);
void __real__Z8putCellshhPKth(uint8_t row, uint8_t column, const uint16_t* cells, uint8_t count);
void __real__Z13putAttributeshhhh(uint8_t row, uint8_t column, uint8_t attribute, uint8_t count);
void __real__Z9fillCellshhth(uint8_t row, uint8_t column, uint16_t cell, uint8_t count);
}

namespace {

struct PartCells {
    unsigned written;
    unsigned changed;
};

std::vector<PartCells> cellsPerPart{{0, 0}};

// What the screen shows, as far as this program has written it: mode 3 starts blank.
struct ShownCell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
};
ShownCell shown[25][80];
ShownCell shownAtPartStart[25][80];

void countCell(uint8_t row, uint8_t column, const uint8_t* character, uint8_t attribute) {
    ShownCell& cell = shown[row % 25][column % 80];
    ++cellsPerPart.back().written;
    cell = {character ? *character : cell.character, attribute};
}

// The cells that the part now ending has changed.
void endPart() {
    unsigned changed = 0;
    for (unsigned r = 0; r < 25; ++r)
        for (unsigned c = 0; c < 80; ++c) {
            const ShownCell& before = shownAtPartStart[r][c];
            const ShownCell& now = shown[r][c];
            changed += before.character != now.character || before.attribute != now.attribute;
            shownAtPartStart[r][c] = now;
        }
    cellsPerPart.back().changed = changed;
}

// The host writes a run cell by cell through putCell and putAttribute (cell_runs.cpp), and
// those calls reach the wrappers too: a run's cells are counted once, by the run.
bool insideRun = false;

}  // namespace

extern "C" {

[[gnu::noinline]] unsigned benchBaselineLineEnds(const unsigned char* bytes, size_t count) {
    unsigned lineEnds = 0;
    for (size_t i = 0; i < count; ++i) lineEnds += bytes[i] == '\n';
    return lineEnds;
}

// The core's calls, redirected here by the linker (--wrap).
uint16_t __wrap__Z11biosReadKeyv() {
    CALLGRIND_DUMP_STATS_AT("wait");
    endPart();
    cellsPerPart.push_back({0, 0});
    return __real__Z11biosReadKeyv();
}

// loadJudgedCatalog begins with loadCatalog and goes on with findDuplicateNames.
bool __wrap__Z17loadJudgedCatalogR7CatalogR7DiagLog(Catalog& catalog, DiagLog& log) {
    CALLGRIND_DUMP_STATS_AT("before load");
    return __real__Z17loadJudgedCatalogR7CatalogR7DiagLog(catalog, log);
}

void __wrap__Z18findDuplicateNamesR7Catalog(Catalog& catalog) {
    CALLGRIND_DUMP_STATS_AT("load");
    __real__Z18findDuplicateNamesR7Catalog(catalog);
}

void __wrap__Z7putCellhhhh(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    if (!insideRun) countCell(row, column, &character, attribute);
    __real__Z7putCellhhhh(row, column, character, attribute);
}

void __wrap__Z12putAttributehhh(uint8_t row, uint8_t column, uint8_t attribute) {
    if (!insideRun) countCell(row, column, nullptr, attribute);
    __real__Z12putAttributehhh(row, column, attribute);
}

void __wrap__Z8putCellshhPKth(uint8_t row, uint8_t column, const uint16_t* cells, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t character = uint8_t(cells[i]);
        countCell(row, uint8_t(column + i), &character, uint8_t(cells[i] >> 8));
    }
    insideRun = true;
    __real__Z8putCellshhPKth(row, column, cells, count);
    insideRun = false;
}

void __wrap__Z13putAttributeshhhh(uint8_t row, uint8_t column, uint8_t attribute, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) countCell(row, uint8_t(column + i), nullptr, attribute);
    insideRun = true;
    __real__Z13putAttributeshhhh(row, column, attribute, count);
    insideRun = false;
}

void __wrap__Z9fillCellshhth(uint8_t row, uint8_t column, uint16_t cell, uint8_t count) {
    const uint8_t character = uint8_t(cell);
    for (uint8_t i = 0; i < count; ++i) countCell(row, uint8_t(column + i), &character, uint8_t(cell >> 8));
    insideRun = true;
    __real__Z9fillCellshhth(row, column, cell, count);
    insideRun = false;
}

}  // extern "C"

int main(int argc, char** argv) {
    if (argc < 2 || ::chdir(argv[1]) != 0) {
        fprintf(stderr, "usage: tessarix-bench DIR KEY...\n");
        return 64;
    }
    std::ifstream ini("TESSARIX.INI", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(ini), {}};
    CALLGRIND_DUMP_STATS_AT("before baseline");
    const unsigned lineEnds = benchBaselineLineEnds(bytes.data(), bytes.size());
    CALLGRIND_DUMP_STATS_AT("baseline");

    std::vector<uint16_t> keys;
    for (int i = 2; i < argc; ++i) keys.push_back(static_cast<uint16_t>(strtoul(argv[i], nullptr, 16)));
    host::resetMachine();
    host::setScriptedKeys(keys);
    int exitCode = -1;
    try {
        tessarixMain();
    } catch (const host::ProgramExit& exit) {
        exitCode = exit.code;
    }
    endPart();
    FILE* cells = fopen("CELLS.TXT", "w");
    if (!cells) return 70;
    fprintf(cells, "exit %d\nlineends %u\n", exitCode, lineEnds);
    for (const PartCells& part : cellsPerPart) fprintf(cells, "%u %u\n", part.written, part.changed);
    return fclose(cells) == 0 ? 0 : 70;
}
