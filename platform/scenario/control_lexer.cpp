// Word and line splitting for the control files, and the number formats they use.
#include "platform/scenario/control_lexer.h"

namespace scenario {

namespace {

// 1Ah is the end-of-file mark DOS editors leave.
bool isBlank(int16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == 0x1A; }

}  // namespace

// The signed 16-bit result keeps the end mark -1 apart from byte FFh, which comes back as 255.
int16_t nextMemoryByte(void* memoryBytes) {
    MemoryBytes& bytes = *static_cast<MemoryBytes*>(memoryBytes);
    if (bytes.at == bytes.end) return -1;
    return *bytes.at++;
}

int16_t ControlLexer::peek() {
    // Fetches from the source only when nothing is held, so repeated peeks see the same byte.
    if (pending_ == kNothingAhead) pending_ = source_.next(source_.context);
    return pending_;
}

Token ControlLexer::next() {
    Token token{};
    int16_t c = peek();
    while (isBlank(c)) {
        take();
        c = peek();
    }
    if (c == ';') {
        // Stops in front of the newline, so a line with a comment still yields its LineEnd.
        while (c != '\n' && c != -1) {
            take();
            c = peek();
        }
    }
    // Read before the newline is counted, so a LineEnd carries the number of the line it ends.
    token.line = line_;
    if (c == -1) {
        token.kind = TokenKind::FileEnd;
        return token;
    }
    if (c == '\n') {
        take();
        ++line_;
        token.kind = TokenKind::LineEnd;
        return token;
    }
    token.kind = TokenKind::Word;
    while (c != -1 && c != '\n' && c != ';' && !isBlank(c)) {
        // An overlong word is still consumed to its end, otherwise its tail would come back as a
        // separate word. The text keeps the first kMaxWordLength characters.
        if (token.length == kMaxWordLength) token.kind = TokenKind::TooLong;
        else token.text[token.length++] = static_cast<char>(c);
        take();
        c = peek();
    }
    token.text[token.length] = 0;
    return token;
}

bool parseHex4(const Token& token, uint16_t& value) {
    if (token.kind != TokenKind::Word || token.length != 4) return false;
    uint16_t total = 0;
    for (uint8_t i = 0; i < 4; ++i) {
        const char c = upperAscii(token.text[i]);
        uint16_t digit;
        if (c >= '0' && c <= '9') digit = static_cast<uint16_t>(c - '0');
        else if (c >= 'A' && c <= 'F') digit = static_cast<uint16_t>(c - 'A' + 10);
        else return false;
        // "1C0D" runs through 1, 28, 448 and 7181, which is 1C0Dh. `value` is set only once all
        // four digits have passed.
        total = static_cast<uint16_t>(total * 16 + digit);
    }
    value = total;
    return true;
}

bool parseDecimal(const Token& token, uint16_t& value) {
    if (token.kind != TokenKind::Word || token.length == 0) return false;
    uint32_t total = 0;
    for (uint8_t i = 0; i < token.length; ++i) {
        const char c = token.text[i];
        if (c < '0' || c > '9') return false;
        total = total * 10 + static_cast<uint32_t>(c - '0');
        // Checking after each digit keeps the 32-bit total from overflowing: it never exceeds
        // 65535 * 10 + 9. "65535" passes, "65536" does not.
        if (total > 0xFFFF) return false;
    }
    value = static_cast<uint16_t>(total);
    return true;
}

bool sameWordIgnoringCase(const char* a, const char* b) {
    // Testing `a` alone for its end is enough: if `b` ends first, its NUL differs from the
    // character in `a` and stops the loop.
    while (*a && upperAscii(*a) == upperAscii(*b)) {
        ++a;
        ++b;
    }
    // Equal only when both words ended together: "TAB" against "TABS" compares NUL with 'S'.
    return upperAscii(*a) == upperAscii(*b);
}

}  // namespace scenario
