#include "programs/tool-common/menu_load.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>

#include "catalog/ini_lines.h"
#include "catalog/ini_load.h"
#include "common/file_names.h"
#include "platform/memory/memory_dos.h"

namespace {

bool readAll(FILE* file, std::string& bytes) {
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    return !ferror(file);
}

}  // namespace

bool readCatalogueFile(const char* path, std::string& bytes, uint64_t& size, bool& readFailed, std::string& why) {
    const bool standardInput = strcmp(path, "-") == 0;
    if (!standardInput) {
        struct stat info;
        if (::stat(path, &info) != 0) {
            why = strerror(errno);
            return false;
        }
        if (S_ISDIR(info.st_mode)) {
            why = "is a folder";
            return false;
        }
    }
    FILE* file = standardInput ? stdin : fopen(path, "rb");
    if (file == nullptr) {
        why = strerror(errno);
        return false;
    }
    readFailed = !readAll(file, bytes);
    if (!standardInput) fclose(file);
    size = bytes.size();
    return true;
}

void loadAsTheMenuDoes(MenuLoad& load, const std::string& bytes, uint64_t size, bool readFailed) {
    MemoryDos& dos = memoryDos();
    dos = MemoryDos{};
    dos.iniName = kIniFileName;
    dos.logName = kLogFileName;
    dos.iniOpens = true;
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
    return uint32_t(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin());
}

std::vector<CommandLineAt> commandLines(const Catalog& catalog, const LineNumbers& lines, uint8_t number) {
    const CatalogEntry& entry = catalog.entries[number];
    std::vector<CommandLineAt> commands;
    TextRange at{entry.bodyStart, entry.bodyLength};
    while (at.left != 0) {
        const CommandLine line = isCommandLine(catalog.iniBuffer, at);
        const SplitLine split = splitLine(catalog.iniBuffer, line.start);
        if (line.isCommand)
            commands.push_back({lines.at(line.start.pos),
                                std::string(reinterpret_cast<const char*>(catalog.iniBuffer) + line.start.pos, split.length)});
        at = split.next;
    }
    return commands;
}

uint32_t headerLine(const Catalog& catalog, const LineNumbers& lines, uint8_t number) {
    return lines.at(uint16_t(catalog.entries[number].bodyStart - 1));
}
