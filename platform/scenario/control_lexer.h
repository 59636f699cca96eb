// Splits the scenario control files (KEYS.TXT, FAULTS.TXT) into words and line ends; ';'
// starts a comment up to the line end. Freestanding: DRIVER.COM and the host platform both
// compile it, so that the two runners read every control file alike.
#pragma once
#include <stdint.h>

namespace scenario {

// Where the lexer gets its bytes: `next` gives the next byte, or -1 at the end.
struct ByteSource {
    int16_t (*next)(void* context);
    void* context;
};

// A source over bytes in memory.
struct MemoryBytes {
    const uint8_t* at;
    const uint8_t* end;
};
int16_t nextMemoryByte(void* memoryBytes);
inline ByteSource memorySource(MemoryBytes& bytes) { return ByteSource{nextMemoryByte, &bytes}; }

enum class TokenKind : uint8_t { Word, LineEnd, FileEnd, TooLong };

inline constexpr uint8_t kMaxWordLength = 15;

struct Token {
    TokenKind kind;
    uint8_t length;
    uint16_t line;                  // counted from 1
    char text[kMaxWordLength + 1];  // NUL-terminated; a TooLong word keeps its start
};

class ControlLexer {
public:
    explicit ControlLexer(ByteSource source) : source_(source) {}
    Token next();

private:
    int16_t peek();
    void take() { pending_ = kNothingAhead; }
    static constexpr int16_t kNothingAhead = -2;
    ByteSource source_;
    int16_t pending_ = kNothingAhead;
    uint16_t line_ = 1;
};

// The number forms of the control files: exactly four hex digits, and decimal 0..65535.
bool parseHex4(const Token& token, uint16_t& value);
bool parseDecimal(const Token& token, uint16_t& value);

// Upper case for ASCII letters; every other byte stays.
constexpr char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
// Equal up to the case of ASCII letters, over NUL-terminated texts.
bool sameWordIgnoringCase(const char* a, const char* b);

}  // namespace scenario
