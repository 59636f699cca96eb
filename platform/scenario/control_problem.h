// What is wrong with a control file, and the one text both runners show for it.
#pragma once
#include <stdint.h>

#include "platform/scenario/control_lexer.h"

namespace scenario {

enum class ProblemKind : uint8_t {
    None,
    NotAKey,  // KEYS.TXT: neither a key name nor four hex digits
    TooManyKeys,
    UnknownOperation,  // FAULTS.TXT
    MissingName,
    NameTooLong,
    BadNumber,
    ZeroError,
    TooManyNumbers,
    TooManyRules,
};

struct ControlProblem {
    ProblemKind kind;
    uint16_t line;
    char word[kMaxWordLength + 1];  // the offending word, empty when there is none
};

// Records `kind` with the token's line and word; gives false, for the readers' returns.
bool reject(ControlProblem& problem, ProblemKind kind, const Token& token);

// "KEYS.TXT line 3: 'Dwn' is neither a key name nor a 4-digit hex key code", NUL-terminated
// and cut to fit `size` bytes. Gives the length written.
uint8_t describeProblem(const ControlProblem& problem, const char* fileName, char* text, uint8_t size);

}  // namespace scenario
