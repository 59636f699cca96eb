// Splits KEYS.TXT and FAULTS.TXT into words and line ends; ';' starts a comment up to the line end.
#pragma once
#include <stdint.h>
#include "byte_reader.h"

enum class TokenKind : uint8_t { Word, LineEnd, FileEnd, TooLong };

struct Token {
    TokenKind kind;
    uint8_t length;
    char text[16];  // NUL-terminated when kind is Word
};

class ControlLexer {
public:
    explicit ControlLexer(ByteReader& reader) : reader_(reader) {}
    Token next();

private:
    int16_t peek();
    ByteReader& reader_;
    int16_t pending_ = -2;  // -2: nothing read ahead
};

// The number forms of the control files: exactly four hex digits, and decimal 0..65535.
bool parseHex4(const Token& token, uint16_t& value);
bool parseDecimal(const Token& token, uint16_t& value);
