// The texts of the control-file problems, shared so that both runners report alike.
#include "platform/scenario/control_problem.h"

#include "platform/scenario/fault_rules.h"
#include "platform/scenario/key_script.h"

namespace scenario {

namespace {

struct ProblemText {
    const char* before;  // the text around the offending word; `after` null: no word shown
    const char* after;
};

// By ProblemKind.
constexpr ProblemText kTexts[] = {
    {"", nullptr},
    {"'", "' is neither a key name nor a 4-digit hex key code"},
    {"more than 4096 keys", nullptr},
    {"unknown operation '", "' (OPEN READ SEEK CLOSE CREATE WRITE SHORT DELETE RENAME)"},
    {"a file name must follow the operation", nullptr},
    {"'", "' is longer than an 8.3 file name"},
    {"'", "' is not a number from 0 to 65535"},
    {"ERROR must be a DOS error code from 1 up", nullptr},
    {"at most SKIP, COUNT and ERROR may follow the name", nullptr},
    {"more than 32 rules", nullptr},
};
// Two of the texts spell these limits out in digits, so a changed constant stops the build here
// until its text is changed too.
static_assert(kMaxScriptedKeys == 4096 && kMaxFaultRules == 32, "the texts name the limits");

// Both adders stop quietly at `last`, so calls can be chained without checks; neither writes the
// NUL, which is left to the caller.
struct TextOut {
    char* at;
    char* last;  // room for the NUL
    void add(const char* text) {
        while (*text && at != last) *at++ = *text++;
    }
    // The digits come out lowest first and are written back to front: 305 is stored as 5, 0, 3.
    // The do loop makes 0 print as "0", and five places hold 65535.
    void addDecimal(uint16_t value) {
        char digits[5];
        uint8_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value = static_cast<uint16_t>(value / 10);
        } while (value != 0);
        while (count != 0 && at != last) *at++ = digits[--count];
    }
};

}  // namespace

// A line end or file end leaves the word empty. The copy relies on `token.length` being at most
// kMaxWordLength, so that the NUL still fits.
bool reject(ControlProblem& problem, ProblemKind kind, const Token& token) {
    problem.kind = kind;
    problem.line = token.line;
    const bool hasWord = token.kind == TokenKind::Word || token.kind == TokenKind::TooLong;
    uint8_t i = 0;
    for (; hasWord && i < token.length; ++i) problem.word[i] = token.text[i];
    problem.word[i] = 0;
    return false;
}

uint8_t describeProblem(const ControlProblem& problem, const char* fileName, char* text, uint8_t size) {
    if (size == 0) return 0;
    // With `size` 1 there is room for the NUL alone, and each add then writes nothing.
    TextOut out{text, text + size - 1};
    out.add(fileName);
    out.add(" line ");
    out.addDecimal(problem.line);
    out.add(": ");
    // The kind is used as an index unchecked, so kTexts needs an entry for each ProblemKind, in
    // the enum's order.
    const ProblemText& words = kTexts[static_cast<uint8_t>(problem.kind)];
    out.add(words.before);
    if (words.after) {
        out.add(problem.word);
        out.add(words.after);
    }
    *out.at = 0;
    return static_cast<uint8_t>(out.at - text);
}

}  // namespace scenario
