// Reading FAULTS.TXT and applying its rules call by call.
#include "platform/scenario/fault_rules.h"

namespace scenario {

namespace {

// In the order of FaultOp: readFaultRules casts the index found here to the enum, so the two lists
// must change together.
constexpr const char* kOpNames[] = {"OPEN",  "READ",  "SEEK",   "CLOSE",  "CREATE",
                                    "WRITE", "SHORT", "DELETE", "RENAME", "LIE"};

bool isLineEnd(const Token& token) {
    return token.kind == TokenKind::LineEnd || token.kind == TokenKind::FileEnd;
}

// The loop also ends when `a` does, so the last comparison tells a full match from a mere prefix:
// "READ" against "READY" compares NUL with 'Y'.
bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A rule always names a file, so the empty name of a handle the program did not open
// itself matches none.
bool sameName(const char* rule, const char* name, uint16_t length) {
    if (length == 0) return false;
    // Only `name` is upper-cased, since makeFaultRule has already done so for the rule. The test
    // for NUL stops a longer name from reading past the rule's text.
    for (uint16_t i = 0; i < length; ++i)
        if (rule[i] == 0 || rule[i] != upperAscii(name[i])) return false;
    return rule[length] == 0;
}

}  // namespace

FaultRule makeFaultRule(FaultOp op, const char* name, uint8_t length, uint16_t skip, uint16_t count,
                        uint16_t error) {
    // Zeroing the whole rule starts `seen` at 0 and supplies the NUL after the copied name.
    FaultRule rule{};
    rule.op = op;
    for (uint8_t i = 0; i < length && i + 1 < kFaultNameSize; ++i) rule.name[i] = upperAscii(name[i]);
    rule.skip = skip;
    rule.count = count;
    rule.error = error;
    return rule;
}

// Rules are appended after those already in `table`, and the ones read before a bad line stay
// there when this gives false.
bool readFaultRules(ControlLexer& lexer, FaultRules& table, ControlProblem& problem) {
    for (;;) {
        const Token op = lexer.next();
        if (op.kind == TokenKind::FileEnd) return true;
        if (op.kind == TokenKind::LineEnd) continue;

        uint8_t known = 0;
        while (known < sizeof kOpNames / sizeof kOpNames[0] &&
               !(op.kind == TokenKind::Word && sameText(op.text, kOpNames[known])))
            ++known;
        if (known == sizeof kOpNames / sizeof kOpNames[0])
            return reject(problem, ProblemKind::UnknownOperation, op);
        // Tested once an operation is recognised, so blank lines after the last permitted rule do
        // no harm.
        if (table.count == kMaxFaultRules) return reject(problem, ProblemKind::TooManyRules, op);

        const Token name = lexer.next();
        if (isLineEnd(name)) return reject(problem, ProblemKind::MissingName, name);
        if (name.kind != TokenKind::Word || name.length >= kFaultNameSize)
            return reject(problem, ProblemKind::NameTooLong, name);

        // Numbers left out keep these values: "WRITE A.TXT 2" gives skip 2, count 0 and error 5,
        // so each write from the third on fails.
        uint16_t numbers[3] = {0, 0, kDefaultFaultError};
        uint8_t given = 0;
        // This loop takes the line end too. When the file ends here instead, the outer loop asks
        // the lexer again and relies on a second FileEnd.
        for (Token number = lexer.next(); !isLineEnd(number); number = lexer.next()) {
            if (given == 3) return reject(problem, ProblemKind::TooManyNumbers, number);
            if (!parseDecimal(number, numbers[given])) return reject(problem, ProblemKind::BadNumber, number);
            if (given == 2 && numbers[2] == 0) return reject(problem, ProblemKind::ZeroError, number);
            ++given;
        }
        table.rules[table.count++] = makeFaultRule(static_cast<FaultOp>(known), name.text, name.length,
                                                   numbers[0], numbers[1], numbers[2]);
    }
}

const FaultRule* faultFor(FaultRule* rules, uint16_t ruleCount, FaultOp op, const char* name,
                          uint16_t length) {
    // The scan goes on after a failing rule is found, because later matching rules must count this
    // call as well.
    const FaultRule* failing = nullptr;
    for (uint16_t i = 0; i < ruleCount; ++i) {
        FaultRule& rule = rules[i];
        if (rule.op != op || !sameName(rule.name, name, length)) continue;
        const uint32_t call = rule.seen++;
        // With skip 2 and count 3, calls 2, 3 and 4 (counted from 0) fail. The subtraction cannot
        // wrap, as `call >= rule.skip` is tested first.
        const bool inWindow = call >= rule.skip && (rule.count == 0 || call - rule.skip < rule.count);
        if (inWindow && !failing) failing = &rule;
    }
    return failing;
}

// Asking also counts, so the order matters: a write failed by a Write rule does not use up the
// skip or count of a Short or Lie rule.
WriteFault writeFaultFor(FaultRule* rules, uint16_t ruleCount, const char* name, uint16_t length) {
    WriteFault fault{faultFor(rules, ruleCount, FaultOp::Write, name, length), false, false};
    if (fault.failure) return fault;
    fault.halved = faultFor(rules, ruleCount, FaultOp::Short, name, length) != nullptr;
    // Asked only of writes that are not already short.
    fault.lied = !fault.halved && faultFor(rules, ruleCount, FaultOp::Lie, name, length) != nullptr;
    return fault;
}

}  // namespace scenario
