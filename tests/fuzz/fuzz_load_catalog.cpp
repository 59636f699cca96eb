// libFuzzer target: any bytes as TESSARIX.INI must load without a crash, without a read
// outside the buffers, without touching the loaded text, into a catalogue that keeps
// every promise the rest of the program relies on, with a well-formed log.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "catalog/ini_load.h"
#include "common/file_names.h"
#include "diag/diag_log.h"
#include "platform/memory/memory_dos.h"
#include "tests/unit/catalog_invariants.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "catalogue fuzz: %s\n", what);
    std::abort();
}

// Header, then lines of the form <spaces>label": "message CR LF, nothing after the last.
void checkLogShape(const std::vector<uint8_t>& log, uint16_t diagnosticCount) {
    static const char kHeader[] = "TESSARIX.INI - DIAGNOSE\r\n\r\n";
    if (diagnosticCount == 0) {
        if (!log.empty()) fail("a log was written without a diagnostic");
        return;
    }
    if (log.size() < 27 || std::memcmp(log.data(), kHeader, 27) != 0) fail("log header");
    if (log.back() != '\n' || log[log.size() - 2] != '\r') fail("log does not end in CR LF");
    size_t lines = 0;
    for (size_t i = 27; i + 1 < log.size(); ++i)
        if (log[i] == '\r' && log[i + 1] == '\n') ++lines;
    if (lines != diagnosticCount) fail("log lines do not match the diagnostic count");
}

struct LoadState {
    Catalog catalog;
    DiagLog log;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto state = std::make_unique<LoadState>();
    Catalog& catalog = state->catalog;
    MemoryDos& dos = memoryDos();
    dos = MemoryDos{.iniName = kIniFileName,
                    .logName = kLogFileName,
                    .iniOpens = true,
                    .iniReads = true,
                    .ini = {data, data + size},
                    .iniSize = uint32_t(size)};

    if (!loadCatalog(catalog, state->log)) fail("loading from memory failed");
    findDuplicateNames(catalog);
    finishLog(state->log);

    const size_t kept = size < kIniBufferSize ? size : kIniBufferSize;
    if (catalog.storedEnd > kept) fail("storedEnd beyond the bytes read");
    if (std::memcmp(catalog.iniBuffer, data, kept) != 0) fail("the loaded text was changed");
    if ((size > kIniBufferSize) != catalog.iniTooLarge) fail("iniTooLarge");

    const auto violations = catalogInvariantViolations(catalog);
    if (!violations.empty()) {
        for (const auto& v : violations) std::fprintf(stderr, "%s\n", v.c_str());
        fail("catalogue invariants broken");
    }
    checkLogShape(dos.log, state->log.diagnosticCount);
    if ((state->log.diagnosticCount == 0) != (state->log.iniStatus == Clean)) fail("IniStatus");
    return 0;
}
