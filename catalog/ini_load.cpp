// Loading TESSARIX.INI: one read into the INI buffer, the size limit, trailing Ctrl-Z,
// the file-level checks, and then the section parser; and the judging every start adds.
#include "catalog/ini_load.h"

#include "catalog/line_census.h"
#include "catalog/section_parser.h"
#include "common/counted_string.h"
#include "common/file_names.h"
#include "common/format_decimal.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kCtrlZ = 0x1A;

constexpr CountedLiteral kReadError{"Lesefehler bei der INI"};
constexpr CountedLiteral kTooLarge{"INI größer als 32 KB - Rest wird ignoriert"};
constexpr CountedLiteral kHasNul{"Null-Zeichen (Code 0) - INI vermutlich beschädigt"};
constexpr CountedLiteral kNotCrlf{"Zeilenenden nicht durchgehend CRLF (DOS-Standard)"};
constexpr CountedLiteral kNoFinalNewline{"Datei endet ohne Zeilenumbruch"};
constexpr CountedLiteral kNotUtf8{"INI ist nicht UTF-8 - bitte als UTF-8 speichern"};

// The census's messages, indexed by bit (HasNul first), reported in this order.
constexpr CountedString kCensusMessages[] = {kHasNul.get(), kNotCrlf.get(), kNoFinalNewline.get(),
                                             kNotUtf8.get()};

// The end of the last complete line among the first `count` bytes, 0 when there is none.
// A CR in the buffer's last byte may be the first half of a CR LF whose LF was not read,
// so it does not end a line here.
uint16_t lastCompleteLineEnd(const uint8_t* buffer, uint16_t count) {
    uint16_t end = count;
    while (end != 0) {
        const uint8_t byte = buffer[end - 1];
        if (byte == kLf || (byte == kCr && end != kIniBufferSize)) break;
        --end;
    }
    return end;
}

uint16_t withoutTrailingCtrlZ(const uint8_t* buffer, uint16_t end) {
    while (end != 0 && buffer[end - 1] == kCtrlZ) --end;
    return end;
}

// titleCount and allTitlesHaveGenre, which the list and the key bar read.
void countTitles(Catalog& catalog) {
    catalog.allTitlesHaveGenre = true;
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) {
        const CatalogEntry& entry = catalog.entries[e];
        if (!isTitle(entry)) continue;
        ++catalog.titleCount;
        if (entry.genreNumber == 0) catalog.allTitlesHaveGenre = false;
    }
}

}  // namespace

bool loadCatalog(Catalog& catalog, DiagLog& log) {
    // Everything reported before the parse concerns the whole file, and until the lines
    // are counted a label is as wide as for a one-digit count.
    log.lineNumber = 0;
    log.lineNumberWidth = 1;

    FileHandle handle;
    if (!dosOpenRead(kIniFileName, handle)) return false;

    uint16_t got = 0;
    if (!dosRead(handle, catalog.iniBuffer, kIniBufferSize, got)) {
        dosClose(handle);
        logDiagnostic(log, kReadError);
        return false;
    }

    // A short read has reached the end of the file. A full buffer whose file size cannot
    // be asked may hide an unread tail: counting it as too large keeps a later save of
    // marks from writing the file back without that tail.
    uint32_t size = 0;
    const bool sizeKnown = dosSeekEnd(handle, size);
    dosClose(handle);
    catalog.iniTooLarge = sizeKnown ? size > kIniBufferSize : got == kIniBufferSize;

    uint16_t kept = got;
    if (catalog.iniTooLarge) kept = lastCompleteLineEnd(catalog.iniBuffer, got);
    catalog.storedEnd = kept;
    catalog.textEnd = withoutTrailingCtrlZ(catalog.iniBuffer, kept);

    const TextCensus census = takeCensus(catalog.iniBuffer, catalog.textEnd);
    log.lineNumberWidth = decimalDigits(census.lines);
    if (catalog.iniTooLarge) logDiagnostic(log, kTooLarge);
    logFlagMessages(log, census.flags, kCensusMessages);

    parseSections(catalog, log, !(census.flags & NotCrlf));
    return true;
}

bool loadJudgedCatalog(Catalog& catalog, DiagLog& log) {
    const bool loaded = loadCatalog(catalog, log);
    if (loaded) {
        findDuplicateNames(catalog);
        countTitles(catalog);
    }
    finishLog(log);
    if (loaded && log.iniStatus == Clean && catalog.duplicateNames) log.iniStatus = CleanWithDuplicates;
    return loaded;
}
