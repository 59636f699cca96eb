// Reading KEYS.TXT and handing out its key codes in order.
#include "key_script.h"

// Parsing fills a fixed array that nextKey then walks by index; a malformed word or a 4097th key
// stops it.
bool KeyScript::parse(ControlLexer& lexer, Token& badWord) {
    for (;;) {
        Token token = lexer.next();
        if (token.kind == TokenKind::FileEnd) return true;
        if (token.kind == TokenKind::LineEnd) continue;
        uint16_t key = 0;
        if (!parseHex4(token, key) || count_ == kMaxScriptedKeys) {
            badWord = token;
            return false;
        }
        keys_[count_++] = key;
    }
}

uint16_t KeyScript::nextKey() {
    // Advances past the end too, so served() can exceed the scripted count.
    uint16_t index = served_++;
    if (index < count_) return keys_[index];
    exhausted_ = true;
    ++waitsPastEnd_;
    return kEscKey;
}
