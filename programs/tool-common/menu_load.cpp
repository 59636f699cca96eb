/*
 * Feeds an INI's bytes to the loader through the shared in-memory DOS, then traces the loaded text
 * back to line numbers. LineNumbers indexes the text a load left in the catalog, and both lookups
 * by entry need that index. Each load resets the shared DOS, replacing the previous log.
 */
#include "programs/tool-common/menu_load.h"

#include <algorithm>

#include "catalog/ini_lines.h"
#include "catalog/ini_load.h"
#include "common/file_names.h"
#include "platform/memory/memory_dos.h"

void loadAsTheMenuDoes(MenuLoad& load, const std::string& bytes, uint64_t size, bool readFailed) {
    MemoryDos& dos = memoryDos();
    dos = MemoryDos{};
    dos.iniName = kIniFileName;
    dos.logName = kLogFileName;
    dos.iniOpens = true;
    // A bare cast would wrap: exactly 4 GiB would become size 0.
    dos.iniSize = size > 0xFFFFFFFF ? 0xFFFFFFFF : uint32_t(size);
    dos.ini.assign(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), kIniBufferSize));
    dos.iniReads = !readFailed;
    const Catalog& catalog = load.catalog;
    load.loaded = loadJudgedCatalog(load.catalog, load.log);
    load.titleCount = catalog.titleCount;
    load.groupCount = uint8_t(catalog.entryCount - catalog.titleCount);
}

const std::vector<uint8_t>& loaderLog() { return memoryDos().log; }

LineNumbers::LineNumbers(const Catalog& catalog) {
    TextRange at{0, catalog.textEnd};
    while (at.left != 0) {
        starts_.push_back(at.pos);
        at = splitLine(catalog.iniBuffer, at).next;
    }
}

uint32_t LineNumbers::at(uint16_t position) const {
    // Counts the line starts at or before the position: with starts 0, 10 and 25, position 9 gives
    // 1 and 10 gives 2.
    return uint32_t(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin());
}

std::vector<CommandLineAt> commandLines(const Catalog& catalog, const LineNumbers& lines, uint8_t number) {
    const CatalogEntry& entry = catalog.entries[number];
    std::vector<CommandLineAt> commands;
    TextRange at{entry.bodyStart, entry.bodyLength};
    while (at.left != 0) {
        const CommandLine line = isCommandLine(catalog.iniBuffer, at);
        // Split from the command's start, so the length fits the text copied from there.
        const SplitLine split = splitLine(catalog.iniBuffer, line.start);
        if (line.isCommand)
            commands.push_back({lines.at(line.start.pos),
                                std::string(reinterpret_cast<const char*>(catalog.iniBuffer) + line.start.pos,
                                            split.length)});
        at = split.next;
    }
    return commands;
}

uint32_t headerLine(const Catalog& catalog, const LineNumbers& lines, uint8_t number) {
    // The byte just before the body lies on an earlier line than the body's first.
    return lines.at(uint16_t(catalog.entries[number].bodyStart - 1));
}
