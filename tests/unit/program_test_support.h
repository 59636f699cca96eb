// Test support for whole-program runs on the host machine: a fresh program, scripted
// keys, and the exit that ends the run.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "app/key_dispatch.h"
#include "app/main_loop.h"
#include "app/program.h"
#include "app/read_key.h"
#include "app/startup.h"
#include "app/status_slot.h"
#include "platform/host/host_machine.h"

namespace program_test {

inline std::unique_ptr<Program> freshProgram() { return std::make_unique<Program>(); }

// Runs `run` (which ends through dosExit) and returns the exit code; no code when the
// program never ended.
template <typename Run>
std::optional<int> exitCodeOf(Run&& run) {
    try {
        run();
    } catch (const host::ProgramExit& exit) {
        return exit.code;
    }
    return std::nullopt;
}

// Start-up and main loop with these keys; returns the exit code.
inline std::optional<int> runWithKeys(Program& program, std::vector<uint16_t> keys) {
    host::setScriptedKeys(std::move(keys));
    return exitCodeOf([&] { runProgram(program); });
}

inline bool screenIsCleared(const host::ScreenDump& dump) {
    for (size_t i = 0; i < dump.size(); i += 2)
        if (dump[i] != 0x20 || dump[i + 1] != 0x07) return false;
    return true;
}

}  // namespace program_test
