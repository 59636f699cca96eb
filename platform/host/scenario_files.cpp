// Reading KEYS.TXT through the shared reader, and writing SCREENS.BIN and RESULT.TXT.
#include "platform/host/scenario_files.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/host/host_machine.h"
#include "platform/scenario/key_script.h"

namespace host {

namespace {

bool writeBytes(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors of bytes still buffered, which the destructor
    // would swallow. A file that failed to open gives false here too.
    return static_cast<bool>(out.flush());
}

}  // namespace

bool parseKeyScript(std::string_view text, std::vector<uint16_t>& keys, std::string* problem) {
    auto script = std::make_unique<scenario::KeyScript>();
    // A string_view need not end in NUL, so the reader is bounded by an end pointer. The bytes are
    // not copied here, so `text` must stay alive while the lexer reads.
    scenario::MemoryBytes bytes{reinterpret_cast<const uint8_t*>(text.data()),
                                reinterpret_cast<const uint8_t*>(text.data() + text.size())};
    scenario::ControlLexer lexer(scenario::memorySource(bytes));
    scenario::ControlProblem why{};
    const bool read = scenario::readKeyScript(lexer, *script, why);
    // A script that fails adds nothing to `keys`, not even the words before the bad one.
    if (!read) {
        if (problem) {
            char description[128];
            scenario::describeProblem(why, "KEYS.TXT", description, sizeof description);
            *problem = description;
        }
        return false;
    }
    // Appends, so keys already in the vector stay in front.
    keys.insert(keys.end(), script->keys, script->keys + script->count);
    return true;
}

bool loadKeyFile(const std::string& path, std::vector<uint16_t>& keys, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
    // Success with `keys` left as it was.
    if (!in) return true;
    const std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    return parseKeyScript(text, keys, problem);
}

std::string resultText(uint8_t exitCode, uint32_t keysServed, bool exhausted) {
    return std::to_string(exitCode) + "\r\n" + std::to_string(keysServed) + "\r\n" +
           (exhausted ? "EXHAUSTED" : "OK") + "\r\n";
}

bool writeScenarioResults(uint8_t exitCode) {
    const HostMachine& m = machine();
    std::string screens;
    // One screen more than the dumps, for the final one: three dumps make 16000 bytes.
    screens.reserve((m.keyWaitDumps.size() + 1) * kScreenBytes);
    for (const ScreenDump& dump : m.keyWaitDumps) screens.append(dump.begin(), dump.end());
    screens.append(m.screen.begin(), m.screen.end());
    // Both files are written before the results are combined; joining the calls with && would skip
    // RESULT.TXT when SCREENS.BIN fails.
    const bool screensWritten = writeBytes("SCREENS.BIN", screens);
    const bool resultWritten =
        writeBytes("RESULT.TXT", resultText(exitCode, m.keyRun.served, m.keyRun.exhausted));
    return screensWritten && resultWritten;
}

}  // namespace host
