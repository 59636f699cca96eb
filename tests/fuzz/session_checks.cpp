// The session fuzzer's checks, against the files on disk and the host's screen and handles.
#include "tests/fuzz/session_checks.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "browse/visible_list.h"
#include "common/file_names.h"

namespace {

std::optional<std::string> readFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The loaded text with every entry's run of "!" after its header bracket replaced by
// `levels`: what a save must write, built here the plain way.
std::string withMarks(const Catalog& catalog, const MarkerLevel* levels) {
    const char* text = reinterpret_cast<const char*>(catalog.iniBuffer);
    std::string out;
    size_t copied = 0;
    for (EntryNumber e = 1; e <= catalog.entryCount; ++e) {
        size_t headerEnd = catalog.entries[e].bodyStart;
        while (headerEnd > 0 && text[headerEnd - 1] != ']') --headerEnd;
        if (headerEnd <= copied) sessionFailure("an entry without its header bracket");
        out.append(text + copied, headerEnd - copied);
        copied = headerEnd;
        while (copied < catalog.textEnd && text[copied] == '!') ++copied;
        out.append(levels[e], '!');
    }
    out.append(text + copied, catalog.storedEnd - copied);
    return out;
}

bool levelsAsLoaded(const Catalog& catalog, const SessionWatch& watch) {
    return memcmp(catalog.markerLevels, watch.loadedLevels, sizeof watch.loadedLevels) == 0;
}

void checkCatalogueFile(const Catalog& catalog, const SessionWatch& watch) {
    if (memcmp(catalog.iniBuffer, watch.initialIni.data(), catalog.storedEnd) != 0)
        sessionFailure("the loaded text was changed");
    const char* name = catalog.renamePending ? kTmpFileName : kIniFileName;
    const std::optional<std::string> onDisk = readFile(name);
    if (!onDisk) sessionFailure("the catalogue is gone from the disk");
    // Until a save goes through, every failed one has put the marks back.
    if (*onDisk == watch.initialIni && levelsAsLoaded(catalog, watch)) return;
    if (*onDisk != withMarks(catalog, catalog.markerLevels))
        sessionFailure("the catalogue on disk is not the loaded text with the current marks");
}

// The save that noteKey announced went through: the level moved on by one, and the INI
// holds the loaded text with the current marks, with no TESSARIX.TMP beside it.
void checkDueSave(const Catalog& catalog, SessionWatch& watch) {
    if (!watch.saveDue) return;
    watch.saveDue = false;
    if (catalog.markerLevels[watch.markedEntry] != ((watch.levelBefore + 1) & 3))
        sessionFailure("a Space on a title that could be saved did not change its mark");
    if (catalog.renamePending || readFile(kTmpFileName))
        sessionFailure("a save with nothing failing left TESSARIX.TMP");
    if (readFile(kIniFileName) != withMarks(catalog, catalog.markerLevels))
        sessionFailure("a save with nothing failing did not leave the new marks on disk");
}

// Characters of a screen rectangle, or its cells with the attributes too.
bool sameCells(const host::ScreenDump& a, const host::ScreenDump& b, uint8_t top, uint8_t bottom,
               uint8_t left, uint8_t right, bool attributes) {
    for (uint8_t row = top; row <= bottom; ++row)
        for (uint8_t column = left; column <= right; ++column) {
            const host::Cell x = host::cell(a, row, column);
            const host::Cell y = host::cell(b, row, column);
            if (x.character != y.character || (attributes && x.attribute != y.attribute)) return false;
        }
    return true;
}

// The main frame's corners are box-drawing characters of code page 437.
bool isBoxCorner(uint8_t character) { return character >= 0xB3 && character <= 0xDA; }

void checkScreen(SessionWatch& watch) {
    const host::ScreenDump now = host::screenDump();
    if (!watch.seenFirstKeyWait) {
        if (!isBoxCorner(host::cell(now, 2, 4).character) || !isBoxCorner(host::cell(now, 20, 4).character))
            sessionFailure("the first screen has no frame");
        watch.firstScreen = now;
        return;
    }
    const host::ScreenDump& first = watch.firstScreen;
    // The top border with the title and the INI indicator, the left border, the key bar
    // (whose highlights change, its text does not).
    if (!sameCells(now, first, 2, 2, 4, 75, true)) sessionFailure("the frame's top border");
    if (!sameCells(now, first, 2, 20, 4, 4, true)) sessionFailure("the frame's left border");
    if (!sameCells(now, first, 23, 24, 0, 79, false)) sessionFailure("the key bar");
}

}  // namespace

std::filesystem::path failureDirectory;

void leaveSessionOnFailure(const std::filesystem::path& directory) { failureDirectory = directory; }

[[noreturn]] void sessionFailure(const char* what) {
    fprintf(stderr, "session fuzz: %s\n", what);
    std::error_code ignored;
    if (!failureDirectory.empty()) std::filesystem::current_path(failureDirectory, ignored);
    abort();
}

void checkBetweenKeys(const Program& program, SessionWatch& watch, bool infoBoxShown) {
    if (host::zeroByteWrites() != 0) sessionFailure("a write of 0 bytes was issued");
    if (host::handlesLeftOpen() != 0) sessionFailure("a handle stayed open between two keys");
    if (!watch.seenFirstKeyWait)
        memcpy(watch.loadedLevels, program.catalog.markerLevels, sizeof watch.loadedLevels);
    checkCatalogueFile(program.catalog, watch);
    checkDueSave(program.catalog, watch);
    if (!infoBoxShown) checkScreen(watch);
    watch.seenFirstKeyWait = true;
    host::machine().fileCalls.clear();  // from here on, the calls of the next key
}

void noteKey(const Program& program, SessionWatch& watch, uint16_t key, bool infoBoxShown) {
    constexpr uint16_t kSpace = 0x3920;
    const Catalog& catalog = program.catalog;
    const EntryNumber entry = currentEntryNumber(program.browser);
    if (key != kSpace || infoBoxShown || watch.mayFail || catalog.iniTooLarge ||
        catalog.entries[entry].kind == Group)
        return;
    MarkerLevel levels[kMaxEntries + 1];
    memcpy(levels, catalog.markerLevels, sizeof levels);
    levels[entry] = uint8_t((levels[entry] + 1) & 3);
    // A longer text could not be loaded whole again, so the save must refuse it.
    if (withMarks(catalog, levels).size() > kIniBufferSize) return;
    watch.saveDue = true;
    watch.markedEntry = entry;
    watch.levelBefore = catalog.markerLevels[entry];
}

void checkSessionEnd(const Program& program, SessionWatch& watch, int exitCode) {
    if (exitCode != ExitLaunch && exitCode != ExitToDos && exitCode != ExitQuit)
        sessionFailure("an exit code other than 0, 1 or 2");
    if (host::zeroByteWrites() != 0) sessionFailure("a write of 0 bytes was issued");
    if (host::handlesLeftOpen() != 0) sessionFailure("a handle stayed open at the end");
    // Start-up failures end before anything is loaded or drawn.
    if (watch.seenFirstKeyWait) checkCatalogueFile(program.catalog, watch);
    checkDueSave(program.catalog, watch);
    // Nothing failing, a TMP left by a failed rename is the catalogue before the load.
    if (!watch.mayFail && readFile(kTmpFileName))
        sessionFailure("TESSARIX.TMP is still there with nothing failing");
    if (exitCode != ExitLaunch) return;
    if (!readFile(kLaunchFileName)) sessionFailure("exit code 0 without _RUN.BAT");
    // The calls of the last key: the script's create must be followed by its close.
    bool closed = false;
    for (const host::FileCall& call : host::machine().fileCalls) {
        if (call.name != kLaunchFileName) continue;
        if (call.kind == host::FileCallKind::Create) closed = false;
        if (call.kind == host::FileCallKind::Close) closed = true;
    }
    if (!closed) sessionFailure("exit code 0 although _RUN.BAT was not closed");
}
