// Loading a catalogue through the menu's own start-up steps, on the in-memory stand-in
// for DOS, so that the PC tools read every INI exactly as the menu does.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

struct MenuLoad {
    Catalog catalog;
    DiagLog log;
    bool loaded;  // false: the INI could not be opened or read
    uint8_t titleCount;
    uint8_t groupCount;
};

// Reads the file at `path` ("-": standard input) as the menu's one read call would get it:
// at most the INI buffer's bytes, and the file's whole size as seeking would report it.
// False, with the reason, when it cannot be opened or is a folder; a read that fails
// half-way is left to the loader, which reports it as the menu does.
bool readCatalogueFile(const char* path, std::string& bytes, uint64_t& size, bool& readFailed,
                       std::string& why);

// Runs the loader on those bytes as the menu's start-up does, and fills in the counts and
// the INI status the menu would show. `load` must be zero-filled (make_unique gives that).
void loadAsTheMenuDoes(MenuLoad& load, const std::string& bytes, uint64_t size, bool readFailed);

// The log the loader wrote while loading.
const std::vector<uint8_t>& loaderLog();

// The INI line, counted from 1 as the log counts, that holds byte `position`.
class LineNumbers {
public:
    explicit LineNumbers(const Catalog& catalog);
    uint32_t at(uint16_t position) const;

private:
    std::vector<uint16_t> starts_;
};

struct CommandLineAt {
    uint32_t lineNumber;
    std::string text;  // the command as _RUN.BAT would get it
};

// The command lines of entry `number`, as the launch script writes them.
std::vector<CommandLineAt> commandLines(const Catalog& catalog, const LineNumbers& lines, uint8_t number);
// The header line of entry `number`.
uint32_t headerLine(const Catalog& catalog, const LineNumbers& lines, uint8_t number);
