// Splitting our own command tail into the program to run and the tail it is given.
#include "program_choice.h"
#include "dos_services.h"

namespace {

constexpr char kDefaultProgram[] = "C:\\TESSARIX.COM";

bool isBlank(uint8_t c) { return c == ' ' || c == '\t'; }

}  // namespace

bool chooseProgram(ProgramChoice& choice) {
    // A .COM's PSP starts at offset 0 of its own segment; the command tail is at 80h.
    uint8_t tail[128];
    copyFromFar(codeSegment(), 0x80, tail, sizeof tail);
    uint8_t length = tail[0] > 126 ? 126 : tail[0];
    uint8_t at = 1;
    const uint8_t end = uint8_t(1 + length);
    while (at < end && isBlank(tail[at])) ++at;

    uint8_t pathLength = 0;
    if (at == end) {
        for (const char* c = kDefaultProgram; *c; ++c) choice.path[pathLength++] = *c;
    }
    while (at < end && !isBlank(tail[at]) && tail[at] != 0x0D) {
        if (pathLength + 1u >= sizeof choice.path) return false;
        choice.path[pathLength++] = static_cast<char>(tail[at++]);
    }
    choice.path[pathLength] = 0;

    // DOS tails keep the blank before the first argument, as COMMAND.COM passes them.
    uint8_t count = 0;
    while (at < end && tail[at] != 0x0D) choice.commandTail[1 + count++] = tail[at++];
    choice.commandTail[0] = count;
    choice.commandTail[1 + count] = 0x0D;
    return true;
}
