// Test support: a catalogue built from INI text the way start-up and loading build it,
// read back as plain values, with the lines the parse wrote to TESSARIX.LOG.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/section_parser.h"
#include "diag/diag_log.h"
#include "platform/host/host_machine.h"
#include "tests/unit/host_test_support.h"

namespace catalog_test {

// INI text of `lines`, each ended by CR LF.
inline std::string iniLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) (text += line) += "\r\n";
    return text;
}

// The number of lines the parser will see: LF, CR LF and a lone CR end one each, and a
// last line without a line end counts too.
inline unsigned lineCount(std::string_view text) {
    unsigned count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++count;
        if (text[i] == '\r') {
            ++count;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    if (!text.empty() && text.back() != '\r' && text.back() != '\n') ++count;
    return count;
}

// "[<prefix>NN]" with one command line, `count` times: a catalogue of plain titles.
inline std::string numberedTitles(unsigned count, const std::string& prefix = "T") {
    std::string ini;
    for (unsigned n = 1; n <= count; ++n) {
        const std::string name = prefix + (n < 10 ? "0" : "") + std::to_string(n);
        ini += "[" + name + "]\r\nECHO " + name + "\r\n";
    }
    return ini;
}

inline uint8_t decimalWidth(unsigned value) {
    uint8_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// A catalogue as the program starts with it: all zero.
inline std::unique_ptr<Catalog> freshCatalog() { return std::make_unique<Catalog>(); }

inline DiagLog freshLog() {
    DiagLog log{};
    log.iniStatus = Problems;
    return log;
}

// Puts `bytes` (at most 32768) into the INI buffer as loading does: storedEnd after all of
// them, textEnd before the trailing Ctrl-Z run.
inline void putIniText(Catalog& catalog, std::string_view bytes) {
    if (bytes.size() > kIniBufferSize) ADD_FAILURE() << "INI text longer than the buffer";
    const size_t size = bytes.size() < kIniBufferSize ? bytes.size() : kIniBufferSize;
    std::copy(bytes.begin(), bytes.begin() + size, catalog.iniBuffer);
    size_t textEnd = size;
    while (textEnd != 0 && bytes[textEnd - 1] == '\x1a') --textEnd;
    catalog.storedEnd = uint16_t(size);
    catalog.textEnd = uint16_t(textEnd);
}

// The label width loading gives the log for the text in the INI buffer.
inline uint8_t lineNumberWidthOf(const Catalog& catalog) {
    const std::string_view text(reinterpret_cast<const char*>(catalog.iniBuffer), catalog.textEnd);
    return decimalWidth(lineCount(text));
}

// The lines of TESSARIX.LOG in the current directory after its two header lines, without
// CR LF, exactly as written (padding included); empty when there is no log.
inline std::vector<std::string> readLogFile() {
    const std::optional<std::string> file = host_test::readFile("TESSARIX.LOG");
    if (!file) return {};
    const std::string& text = *file;
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() < 2 || lines[0] != "TESSARIX.INI - DIAGNOSE" || !lines[1].empty()) {
        ADD_FAILURE() << "TESSARIX.LOG lacks its header";
        return lines;
    }
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

// The log lines without the padding in front: "Zeile 4: Leerer Sektionsname", "Datei: ...".
inline std::vector<std::string> readLogMessages() {
    std::vector<std::string> lines = readLogFile();
    for (std::string& line : lines) line.erase(0, line.find_first_not_of(' '));
    return lines;
}

// How tests write an expected log line: line 0 is the file level.
struct LogLine {
    uint16_t line;
    std::string message;
};
inline std::string logText(const LogLine& l) {
    return (l.line == 0 ? std::string("Datei") : "Zeile " + std::to_string(l.line)) + ": " + l.message;
}
inline std::vector<std::string> logTexts(const std::vector<LogLine>& lines) {
    std::vector<std::string> texts;
    for (const LogLine& l : lines) texts.push_back(logText(l));
    return texts;
}

inline std::string storeText(const Catalog& catalog, uint16_t offset, uint8_t length) {
    if (unsigned{offset} + length > kNameStoreSize) return "<outside the name store>";
    return std::string(catalog.nameStore + offset, catalog.nameStore + offset + length);
}

// Names are code page 437 bytes, as the catalogue holds them.
inline std::string displayName(const Catalog& catalog, EntryNumber n) {
    return storeText(catalog, catalog.entries[n].nameOffset, catalog.entries[n].nameLength);
}
inline std::string genreName(const Catalog& catalog, uint8_t genre) {
    if (genre == 0 || genre > catalog.genreCount) return "";
    return storeText(catalog, catalog.genres[genre].offset, catalog.genres[genre].length);
}
inline std::string bodyText(const Catalog& catalog, EntryNumber n) {
    const CatalogEntry& e = catalog.entries[n];
    if (unsigned{e.bodyStart} + e.bodyLength > kIniBufferSize) return "<outside the INI buffer>";
    return std::string(catalog.iniBuffer + e.bodyStart, catalog.iniBuffer + e.bodyStart + e.bodyLength);
}

// One entry read back; `genre` is the genre's stored name, "" for none.
struct EntrySummary {
    EntryKind kind = Title;
    std::string name;
    EntryNumber group = 0;
    std::string genre;
    MarkerLevel marks = 0;
    bool operator==(const EntrySummary&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const EntrySummary& e) {
    static const char* const kinds[] = {"Title", "Group", "GroupedTitle"};
    return out << "{" << (e.kind <= GroupedTitle ? kinds[e.kind] : "?") << " \"" << e.name << "\" group "
               << unsigned{e.group} << " genre \"" << e.genre << "\" marks " << unsigned{e.marks} << "}";
}

inline std::vector<EntrySummary> entrySummaries(const Catalog& catalog) {
    std::vector<EntrySummary> entries;
    for (unsigned n = 1; n <= catalog.entryCount && n <= kMaxEntries; ++n) {
        const CatalogEntry& e = catalog.entries[n];
        entries.push_back(EntrySummary{e.kind, displayName(catalog, EntryNumber(n)), e.groupNumber,
                                       genreName(catalog, e.genreNumber), catalog.markerLevels[n]});
    }
    return entries;
}

// What parsing one text gave. The log is closed (or deleted when nothing was reported)
// before it is read back.
struct ParsedText {
    std::unique_ptr<Catalog> catalog;
    DiagLog log;
    std::vector<EntrySummary> entries;
    std::vector<std::string> logLines;  // as readLogMessages gives them
};

// Runs the section parser alone over `bytes`, without the file-level checks of loading.
// It writes TESSARIX.LOG into the current directory: run it inside a CatalogTest.
inline ParsedText parseText(std::string_view bytes) {
    ParsedText result{freshCatalog(), freshLog(), {}, {}};
    putIniText(*result.catalog, bytes);
    result.log.lineNumberWidth = lineNumberWidthOf(*result.catalog);
    parseSections(*result.catalog, result.log);
    finishLog(result.log);
    result.entries = entrySummaries(*result.catalog);
    result.logLines = readLogMessages();
    return result;
}

// Each test on a fresh simulated machine in an empty directory of its own.
class CatalogTest : public host_test::HostMachineTest {};

}  // namespace catalog_test
