// Reading TESSARIX.LOG back: the loader writes it for people at the DOS prompt, the
// check prints it for editors, so each line is taken apart into line number and text.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct LogLine {
    uint32_t lineNumber;  // 0 for a problem of the whole file
    std::string message;  // the message's bytes as the log holds them (UTF-8)
};

// The diagnostic lines of a log as the loader writes it: its header, then one
// right-aligned "Zeile N" or "Datei" label, ": " and the message per line.
std::vector<LogLine> logLines(const std::vector<uint8_t>& log);
