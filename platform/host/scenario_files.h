// The scenario control and result files: KEYS.TXT in, SCREENS.BIN and RESULT.TXT out.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {

// KEYS.TXT: 4-digit hex key codes or key names separated by white space, ';' comments
// to the line end (platform/scenario/key_script.h). False (with the same reason text as
// DRIVER.COM gives, in `problem`) on any other word.
bool parseKeyScript(std::string_view text, std::vector<uint16_t>& keys, std::string* problem = nullptr);
// Reads and parses the file; a missing file is an empty script.
bool loadKeyFile(const std::string& path, std::vector<uint16_t>& keys, std::string* problem = nullptr);

// RESULT.TXT's text: exit code, key waits served, EXHAUSTED or OK, each line ending CR LF.
std::string resultText(uint8_t exitCode, uint32_t keysServed, bool exhausted);

// Writes SCREENS.BIN (the machine's key-wait dumps, then its screen now as the final
// dump) and RESULT.TXT into the current directory. False when a file cannot be written.
bool writeScenarioResults(uint8_t exitCode);

}  // namespace host
