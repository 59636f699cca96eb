// Word and line splitting for the control files, and the number formats they use.
#include "control_lexer.h"

namespace {

// A carriage return counts as blank, so CR LF gives a single LineEnd; 0x1A, the DOS end-of-file
// mark, is skipped too.
bool isBlank(int16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == 0x1A; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

int16_t ControlLexer::peek() {
    // Setting pending_ to -2 consumes the byte. The end value -1 is kept, so later calls of next()
    // go on giving FileEnd.
    if (pending_ == -2) pending_ = reader_.next();
    return pending_;
}

Token ControlLexer::next() {
    Token token{};
    int16_t c = peek();
    while (isBlank(c)) {
        pending_ = -2;
        c = peek();
    }
    if (c == ';') {
        // The comment stops short of the line feed, so a commented line still gives its LineEnd.
        while (c != '\n' && c != -1) {
            pending_ = -2;
            c = peek();
        }
    }
    if (c == -1) {
        token.kind = TokenKind::FileEnd;
        return token;
    }
    if (c == '\n') {
        pending_ = -2;
        token.kind = TokenKind::LineEnd;
        return token;
    }
    token.kind = TokenKind::Word;
    while (c != -1 && c != '\n' && c != ';' && !isBlank(c)) {
        // One of the 16 bytes is kept for the NUL, so 15 characters fit. A longer word is still
        // read to its end, so its rest does not come out as a second word.
        if (token.length + 1 >= static_cast<int>(sizeof token.text)) token.kind = TokenKind::TooLong;
        else token.text[token.length++] = static_cast<char>(c);
        pending_ = -2;
        c = peek();
    }
    token.text[token.length] = 0;
    return token;
}

bool parseHex4(const Token& token, uint16_t& value) {
    if (token.kind != TokenKind::Word || token.length != 4) return false;
    value = 0;
    for (uint8_t i = 0; i < 4; ++i) {
        char c = upper(token.text[i]);
        uint16_t digit;
        if (c >= '0' && c <= '9') digit = static_cast<uint16_t>(c - '0');
        else if (c >= 'A' && c <= 'F') digit = static_cast<uint16_t>(c - 'A' + 10);
        else return false;
        // "1C0D" goes through 1, 28 and 448 to 7181.
        value = static_cast<uint16_t>(value * 16 + digit);
    }
    return true;
}

bool parseDecimal(const Token& token, uint16_t& value) {
    if (token.kind != TokenKind::Word || token.length == 0) return false;
    uint32_t total = 0;
    for (uint8_t i = 0; i < token.length; ++i) {
        char c = token.text[i];
        if (c < '0' || c > '9') return false;
        total = total * 10 + static_cast<uint32_t>(c - '0');
        // Testing after each digit keeps the total far below 32-bit overflow. "65536" is refused
        // at its last digit, with value left untouched.
        if (total > 0xFFFF) return false;
    }
    value = static_cast<uint16_t>(total);
    return true;
}
