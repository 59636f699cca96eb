// Fault rules: adding them, reading FAULTS.TXT, and matching file calls against them.
#include "platform/host/fault_rules.h"

#include <strings.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace {

// Turns lines of the form OP NAME [SKIP [COUNT [ERROR]]] into rules in machine().faults and
// decides from them which file calls fail. loadFaultFile hands its lines one by one to
// addFaultLine, which checks a whole line before addFault appends its rule. faultFor walks that
// list in order and advances a counter in the rules themselves, so its answer depends on the calls
// made before.
struct OpName {
    const char* text;
    FaultOp op;
};
constexpr OpName kOpNames[] = {
    {"OPEN", FaultOp::Open},     {"READ", FaultOp::Read},     {"SEEK", FaultOp::Seek},
    {"CLOSE", FaultOp::Close},   {"CREATE", FaultOp::Create}, {"WRITE", FaultOp::Write},
    {"SHORT", FaultOp::Short},   {"DELETE", FaultOp::Delete}, {"RENAME", FaultOp::Rename},
};

// Sizes go first: strncasecmp then stays inside both views, and A.TX does not match A.TXT.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The separators of the control files; 1Ah is the end-of-file mark DOS editors leave.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\x1A'; }

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Writes `value` only on success, so the caller's default survives a refusal. The limit is tested
// after each digit, so `n` cannot overflow.
bool parseNumber(const std::string& token, uint32_t low, uint32_t& value) {
    if (token.empty()) return false;
    uint32_t n = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint32_t>(c - '0');
        if (n > 0xFFFF) return false;
    }
    if (n < low) return false;
    value = n;
    return true;
}

bool fail(std::string* problem, std::string text) {
    if (problem) *problem = std::move(text);
    return false;
}

}  // namespace

void addFault(FaultOp op, std::string name, uint32_t skip, uint32_t count, uint16_t error) {
    machine().faults.push_back(FaultRule{op, std::move(name), skip, count, error, 0});
}

bool addFaultLine(std::string_view line, std::string* problem) {
    // Without a ';' find gives npos and the whole line is kept; a line with only a remark yields
    // no tokens and succeeds.
    const std::string_view text = line.substr(0, line.find(';'));
    const std::vector<std::string> tokens = wordsOf(text);
    if (tokens.empty()) return true;
    if (tokens.size() < 2 || tokens.size() > 5)
        return fail(problem, "expected OP NAME [SKIP [COUNT [ERROR]]]: " + std::string(text));

    const OpName* op = nullptr;
    for (const OpName& candidate : kOpNames)
        if (tokens[0] == candidate.text) op = &candidate;
    if (!op) return fail(problem, "unknown operation " + tokens[0]);

    // Defaults for SKIP, COUNT and ERROR: "OPEN A.TXT 2" gives 2, 0 and 5. An ERROR of 0 is
    // refused.
    uint32_t numbers[3] = {0, 0, 5};
    const uint32_t lowest[3] = {0, 0, 1};
    for (size_t i = 2; i < tokens.size(); ++i)
        if (!parseNumber(tokens[i], lowest[i - 2], numbers[i - 2]))
            return fail(problem, "bad number " + tokens[i]);
    addFault(op->op, tokens[1], numbers[0], numbers[1], static_cast<uint16_t>(numbers[2]));
    return true;
}

bool loadFaultFile(const std::string& path, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(problem, "cannot read " + path);
    unsigned lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::string why;
        // The first bad line ends the reading, but rules from earlier lines stay added.
        if (!addFaultLine(line, &why))
            return fail(problem, path + " line " + std::to_string(lineNumber) + ": " + why);
    }
    return true;
}

const FaultRule* faultFor(FaultOp op, std::string_view name) {
    const FaultRule* failing = nullptr;
    for (FaultRule& rule : machine().faults) {
        if (rule.op != op || !sameName(rule.name, name)) continue;
        // Counts even when an earlier rule already fails this call, hence no early return.
        const uint32_t call = rule.seen++;
        // With skip 2 and count 1, calls 0 and 1 pass, call 2 fails (0 < 1) and call 3 passes.
        // Count 0 means no end.
        const bool applies = call >= rule.skip && (rule.count == 0 || call - rule.skip < rule.count);
        if (applies && !failing) failing = &rule;
    }
    return failing;
}

}  // namespace host
