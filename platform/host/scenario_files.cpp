// Reading KEYS.TXT and writing SCREENS.BIN and RESULT.TXT.
#include "platform/host/scenario_files.h"

#include <fstream>
#include <iterator>

#include "platform/host/host_machine.h"

namespace host {

namespace {

// The separators of the control files; 1Ah is the end-of-file mark DOS editors leave.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1A'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool writeBytes(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

bool parseKeyScript(std::string_view text, std::vector<uint16_t>& keys, std::string* problem) {
    size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
        } else if (text[i] == ';') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else {
            size_t end = i;
            while (end < text.size() && !isSpace(text[end]) && text[end] != ';') ++end;
            const std::string_view token = text.substr(i, end - i);
            uint16_t key = 0;
            bool valid = token.size() == 4;
            for (char c : token) {
                valid = valid && hexValue(c) >= 0;
                if (valid) key = static_cast<uint16_t>(key << 4 | hexValue(c));
            }
            if (!valid) {
                if (problem) *problem = "not a 4-digit hex key code: " + std::string(token);
                return false;
            }
            keys.push_back(key);
            i = end;
        }
    }
    return true;
}

bool loadKeyFile(const std::string& path, std::vector<uint16_t>& keys, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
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
    screens.reserve((m.keyWaitDumps.size() + 1) * kScreenBytes);
    for (const ScreenDump& dump : m.keyWaitDumps) screens.append(dump.begin(), dump.end());
    screens.append(m.screen.begin(), m.screen.end());
    const bool screensWritten = writeBytes("SCREENS.BIN", screens);
    const bool resultWritten =
        writeBytes("RESULT.TXT", resultText(exitCode, m.keysServed, m.keysExhausted));
    return screensWritten && resultWritten;
}

}  // namespace host
