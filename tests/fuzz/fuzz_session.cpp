// libFuzzer target: one input is a whole session on the host platform, an INI, the keys
// pressed and the DOS calls that fail, run from start-up to the exit; after every key the
// promises of the menu are checked (see session_checks.h).
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/key_dispatch.h"
#include "app/main_loop.h"
#include "app/program.h"
#include "app/read_key.h"
#include "app/startup.h"
#include "app/status_slot.h"
#include "common/file_names.h"
#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"
#include "tests/fuzz/session_checks.h"
#include "tests/fuzz/session_input.h"

namespace {

// The F1 box hides frame and key bar until the next key closes it.
constexpr uint16_t kF1 = 0x3B00;
constexpr uint16_t kEsc = 0x011B;
// After the script only Esc is pressed; a menu that needs more than two of them (one may
// close the info box) is stuck.
constexpr unsigned kEscAfterScript = 2;

void writeFile(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void clearDirectory() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
}

void prepareFiles(const SessionInput& input) {
    clearDirectory();
    const char* iniName = input.iniAsPendingTmp ? kTmpFileName : kIniFileName;
    writeFile(iniName, input.ini);
    if (input.iniReadOnly) chmod(iniName, 0444);
    if (input.staleFiles) {
        writeFile(kLaunchFileName, "ALT.EXE\r\n");
        writeFile(kLogFileName, "TESSARIX.INI - DIAGNOSE\r\n\r\n");
    }
}

// Each session runs in a directory of its own, emptied before every input; between
// inputs the fuzzer is back where it started, so that its paths keep their meaning.
std::filesystem::path sessionDirectory;

Program& program() {
    static const auto instance = std::make_unique<Program>();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarix-session-XXXXXX").string();
    if (!mkdtemp(pattern.data())) sessionFailure("no directory");
    sessionDirectory = pattern;
    atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(sessionDirectory, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SessionInput input = splitSessionInput(data, size);
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(sessionDirectory);
    leaveSessionOnFailure(started);
    prepareFiles(input);
    host::resetMachine();
    for (const InjectedFault& f : input.faults) host::addFault(f.op, f.name, f.skip, f.count, f.error);
    host::HostMachine& m = host::machine();
    m.recordDumps = false;
    m.recordFileCalls = true;  // emptied at every key wait

    static const Program zero{};
    Program& p = program();
    p = zero;
    auto watch = std::make_unique<SessionWatch>();
    watch->initialIni = input.ini;
    watch->mayFail = !input.faults.empty() || input.iniReadOnly;
    size_t next = 0;
    unsigned escAfterScript = 0;
    bool infoBoxShown = false;
    m.keySource = [&] {
        checkBetweenKeys(p, *watch, infoBoxShown);
        uint16_t key = kEsc;
        if (next < input.keys.size()) key = input.keys[next++];
        else if (++escAfterScript > kEscAfterScript) sessionFailure("the menu does not end on Esc");
        noteKey(p, *watch, key, infoBoxShown);
        // A key pressed in the box only closes it.
        infoBoxShown = !infoBoxShown && key == kF1;
        return key;
    };
    int exitCode = -1;
    try {
        runProgram(p);
    } catch (const host::ProgramExit& exit) {
        exitCode = exit.code;
    }
    checkSessionEnd(p, *watch, exitCode);
    m.keySource = nullptr;
    host::closeAllHandles();
    std::filesystem::current_path(started);
    return 0;
}
