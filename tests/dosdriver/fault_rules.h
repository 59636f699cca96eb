// The fault rules from FAULTS.TXT and the decision whether a file call of the program fails.
#pragma once
#include <stdint.h>
#include "control_lexer.h"

// The kinds of file call a rule can name. A write is asked about as Write first and, when no
// Write rule fails it, as Short.
enum class FileCall : uint8_t { Open, Read, Seek, Close, Create, Write, Short, Delete, Rename };

inline constexpr uint8_t kMaxFaultRules = 32;
inline constexpr uint8_t kNameSize = 13;  // 8.3 name and NUL

struct FaultRule {
    FileCall call;
    char name[kNameSize];  // upper case
    uint16_t skip;
    uint16_t count;  // 0: no limit
    uint16_t error;
    uint32_t seen;   // matching calls so far
};

class FaultRules {
public:
    bool parse(ControlLexer& lexer, Token& badWord);
    // Every rule for this kind of call on this name counts the call; the first rule (in file
    // order) whose window of SKIP passed and COUNT failing calls holds it decides. Gives that
    // rule, or nullptr when the call goes ahead. `name` must be upper case.
    const FaultRule* ruleFor(FileCall call, const char* name);

private:
    FaultRule rules_[kMaxFaultRules]{};
    uint8_t count_ = 0;
};
