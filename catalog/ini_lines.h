// Line routines over a range of the INI text, shared by the parser and the launch script.
// A line ends at LF, CR LF or a lone CR; the last line may have none. None of them keeps
// state, writes anything, or looks beyond the range it is given.
#pragma once
#include <stdint.h>

// A position in a text buffer and the number of bytes from there to the end of the range.
struct TextRange {
    uint16_t pos;
    uint16_t left;
};

struct SplitLine {
    uint16_t length;  // bytes of the line without its line end
    TextRange next;   // just after the line end
};

struct CommandLine {
    bool isCommand;
    TextRange start;  // where the command text begins, and the bytes left from there
};

// `text` is the start of the buffer that the range's offsets refer to.
SplitLine splitLine(const uint8_t* text, TextRange range);
TextRange skipBoms(const uint8_t* text, TextRange range);
CommandLine isCommandLine(const uint8_t* text, TextRange range);
