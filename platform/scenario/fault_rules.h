// FAULTS.TXT: which file calls of the program fail, and the decision call by call.
#pragma once
#include <stdint.h>

#include "platform/scenario/control_problem.h"

namespace scenario {

// The kinds of file call a rule can name. A write is asked about as Write first and, when
// no Write rule fails it, as Short and then as Lie.
enum class FaultOp : uint8_t { Open, Read, Seek, Close, Create, Write, Short, Delete, Rename, Lie };

inline constexpr uint8_t kMaxFaultRules = 32;
inline constexpr uint8_t kFaultNameSize = 13;  // an 8.3 name and its NUL
inline constexpr uint16_t kDefaultFaultError = 5;

// Of the calls of `op` on `name`, the first `skip` pass, then `count` (0: all further
// ones) fail with `error`; a Short rule halves the write instead, and a Lie rule halves it
// but reports the whole count written, as a disk that takes data it cannot store.
struct FaultRule {
    FaultOp op;
    char name[kFaultNameSize];  // upper case
    uint16_t skip;
    uint16_t count;
    uint16_t error;
    uint32_t seen;  // matching calls so far
};

struct FaultRules {
    FaultRule rules[kMaxFaultRules];
    uint8_t count;
};

// Lines of `OP NAME [SKIP [COUNT [ERROR]]]`, OP in upper case. Adds the rules to `table`;
// false at the first bad line, with `problem`.
bool readFaultRules(ControlLexer& lexer, FaultRules& table, ControlProblem& problem);

// A rule for `op` on `name`, upper-cased; `length` is below kFaultNameSize.
FaultRule makeFaultRule(FaultOp op, const char* name, uint8_t length, uint16_t skip = 0, uint16_t count = 0,
                        uint16_t error = kDefaultFaultError);

// Counts the call against every rule of `op` on `name` (compared without regard to case);
// gives the first rule, in table order, whose window holds this call, or nullptr when the
// call goes ahead.
const FaultRule* faultFor(FaultRule* rules, uint16_t ruleCount, FaultOp op, const char* name,
                          uint16_t length);

// What the rules make of one write to `name`, asked as the kinds above say: a Write rule
// that fails it, else whether a Short rule halves it, else whether a Lie rule halves it
// and has the whole count reported. Every runner decides a write through this one call.
struct WriteFault {
    const FaultRule* failure;  // the Write rule that fails the call, or nullptr
    bool halved;               // a Short rule: half is stored and reported
    bool lied;                 // a Lie rule: half is stored, the whole count reported
};
WriteFault writeFaultFor(FaultRule* rules, uint16_t ruleCount, const char* name, uint16_t length);

}  // namespace scenario
