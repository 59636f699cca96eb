/*
 * Gathers the header lines of all entries under their kind and name, then gives each entry of a
 * shared name a message that points to the others.
 */
#include "programs/tessarix-check/duplicate_lines.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Numbers {4, 9, 12} without 9 give "4, 12".
std::string lineList(const std::vector<uint32_t>& numbers, uint32_t except) {
    std::string text;
    for (uint32_t number : numbers)
        if (number != except) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

}  // namespace

std::vector<DuplicateLine> duplicateLines(const Catalog& catalog, const LineNumbers& lines) {
    // The menu compares the stored names byte for byte, titles with titles and groups
    // with groups.
    std::map<std::pair<bool, std::string>, std::vector<uint32_t>> byName;
    for (uint8_t number = 1; number <= catalog.entryCount; ++number) {
        const CatalogEntry& entry = catalog.entries[number];
        // Built from offset and length, so the stored name needs no NUL behind it.
        const std::string name(reinterpret_cast<const char*>(catalog.nameStore) + entry.nameOffset,
                               entry.nameLength);
        // The kind is part of the key, so a title and a group of the same name do not clash.
        byName[{isTitle(entry), name}].push_back(headerLine(catalog, lines, number));
    }
    std::vector<DuplicateLine> result;
    for (const auto& [key, numbers] : byName) {
        if (numbers.size() < 2) continue;
        const char* kind = key.first ? "title" : "group";
        for (uint32_t number : numbers)
            result.push_back({number, std::string("the same name as the ") + kind +
                                          (numbers.size() > 2 ? "s on lines " : " on line ") +
                                          lineList(numbers, number)});
    }
    // The map yields groups before titles and each kind by name; the report is to follow the file
    // instead.
    std::sort(result.begin(), result.end(),
              [](const DuplicateLine& a, const DuplicateLine& b) { return a.lineNumber < b.lineNumber; });
    return result;
}
