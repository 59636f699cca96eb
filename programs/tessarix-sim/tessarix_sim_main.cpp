// tessarix-sim DIR: runs the program once in DIR on the host machine, with the keys of
// KEYS.TXT and the faults of FAULTS.TXT, and leaves SCREENS.BIN and RESULT.TXT there.
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tessarix_main.h"
#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"
#include "platform/host/scenario_files.h"
#include "platform/scenario/key_script.h"

namespace {

constexpr int kUsageError = 64;
constexpr int kSetupError = 65;
constexpr int kRunError = 70;

int setupFailure(const std::string& why) {
    fprintf(stderr, "tessarix-sim: %s\n", why.c_str());
    return kSetupError;
}

// A bad control file: nothing runs, and DRIVER.ERR says why in the words DRIVER.COM uses,
// so that the checker reads both runners' refusals alike.
int refuse(const std::string& why) {
    if (FILE* file = fopen("DRIVER.ERR", "wb")) {
        fprintf(file, "%s\r\n", why.c_str());
        fclose(file);
    }
    return setupFailure(why);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: tessarix-sim DIR\n");
        return kUsageError;
    }
    if (::chdir(argv[1]) != 0) return setupFailure(std::string("cannot enter ") + argv[1]);

    // Results of an earlier run must not pass for this one's.
    std::error_code ignored;
    std::filesystem::remove("SCREENS.BIN", ignored);
    std::filesystem::remove("RESULT.TXT", ignored);
    std::filesystem::remove("DRIVER.ERR", ignored);

    host::resetMachine();
    std::string problem;
    std::vector<uint16_t> keys;
    if (!host::loadKeyFile("KEYS.TXT", keys, &problem)) return refuse(problem);
    host::setScriptedKeys(keys);
    if (std::filesystem::exists("FAULTS.TXT") && !host::loadFaultFile("FAULTS.TXT", &problem))
        return refuse(problem);

    uint8_t exitCode = 0;
    bool runaway = false;
    try {
        tessarixMain();
    } catch (const host::ProgramExit& exit) {
        exitCode = exit.code;
    } catch (const host::RunawayProgram&) {
        exitCode = scenario::kRunawayExitCode;
        runaway = true;
    }
    host::closeAllHandles();  // as DOS does when the process ends
    if (!host::writeScenarioResults(exitCode)) {
        fprintf(stderr, "tessarix-sim: cannot write SCREENS.BIN or RESULT.TXT\n");
        return kRunError;
    }
    if (runaway) {
        fprintf(stderr, "tessarix-sim: program stopped: it kept waiting for keys after the script\n");
        return kRunError;
    }
    return 0;
}
