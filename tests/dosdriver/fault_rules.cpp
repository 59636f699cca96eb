// Parsing FAULTS.TXT and applying its rules call by call.
#include "fault_rules.h"

namespace {

struct CallName {
    const char* word;
    FileCall call;
};

// The call words are matched exactly as spelled here, so a lower-case "open" is refused, while
// file names may be in either case.
constexpr CallName kCallNames[] = {
    {"OPEN", FileCall::Open},     {"READ", FileCall::Read},     {"SEEK", FileCall::Seek},
    {"CLOSE", FileCall::Close},   {"CREATE", FileCall::Create}, {"WRITE", FileCall::Write},
    {"SHORT", FileCall::Short},   {"DELETE", FileCall::Delete}, {"RENAME", FileCall::Rename},
};

bool namesEqual(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // The loop also stops where one name ends, so this last comparison tells "READ" from "READY":
    // NUL against 'Y'.
    return *a == *b;
}

}  // namespace

// A rule is a call word, a file name and up to three numbers: skip, count and error. On false,
// badWord holds the token that stopped the parse, and rules stored earlier stay.
bool FaultRules::parse(ControlLexer& lexer, Token& badWord) {
    for (;;) {
        Token token = lexer.next();
        if (token.kind == TokenKind::FileEnd) return true;
        if (token.kind == TokenKind::LineEnd) continue;

        FaultRule rule{};
        // Stands when the line gives no third number; DOS error 5 is access denied.
        rule.error = 5;
        bool known = false;
        for (const CallName& entry : kCallNames) {
            if (token.kind == TokenKind::Word && namesEqual(token.text, entry.word)) {
                rule.call = entry.call;
                known = true;
            }
        }
        // An overlong word never becomes known, so it ends here too, as does a call word once the
        // table is full.
        if (!known || count_ == kMaxFaultRules) {
            badWord = token;
            return false;
        }

        Token name = lexer.next();
        if (name.kind != TokenKind::Word || name.length >= kNameSize) {
            badWord = name;
            return false;
        }
        // The bound includes the NUL, which the length test above left room for.
        for (uint8_t i = 0; i <= name.length; ++i) {
            char c = name.text[i];
            rule.name[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        }

        uint16_t* numbers[] = {&rule.skip, &rule.count, &rule.error};
        uint8_t given = 0;
        for (;;) {
            Token number = lexer.next();
            if (number.kind == TokenKind::LineEnd || number.kind == TokenKind::FileEnd) break;
            // The test of given comes first, so a fourth number is refused before numbers is read
            // past its end.
            bool valid = given < 3 && parseDecimal(number, *numbers[given]);
            if (!valid || (given == 2 && rule.error == 0)) {
                badWord = number;
                return false;
            }
            ++given;
        }
        rules_[count_++] = rule;
    }
}

const FaultRule* FaultRules::ruleFor(FileCall call, const char* name) {
    const FaultRule* failing = nullptr;
    for (uint8_t i = 0; i < count_; ++i) {
        FaultRule& rule = rules_[i];
        if (rule.call != call || !namesEqual(rule.name, name)) continue;
        // Counting goes on after a failing rule is found, so later rules for the same file keep
        // their windows in step.
        uint32_t index = rule.seen++;
        // With skip 2 and count 3, indexes 2, 3 and 4 fail, the third to fifth calls. The first
        // test keeps the subtraction from wrapping.
        bool inWindow = index >= rule.skip && (rule.count == 0 || index - rule.skip < rule.count);
        if (inWindow && !failing) failing = &rule;
    }
    return failing;
}
