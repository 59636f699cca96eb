// The scripted keys from KEYS.TXT, handed out one per key wait, then Esc once they are used up.
#pragma once
#include <stdint.h>
#include "control_lexer.h"

inline constexpr uint16_t kMaxScriptedKeys = 4096;
inline constexpr uint16_t kEscKey = 0x011B;

class KeyScript {
public:
    // False on a malformed file; `badWord` then holds the offending word.
    bool parse(ControlLexer& lexer, Token& badWord);
    uint16_t nextKey();
    uint16_t served() const { return served_; }
    bool exhausted() const { return exhausted_; }
    // Key waits answered with Esc after the script ran out.
    uint16_t waitsPastEnd() const { return waitsPastEnd_; }

private:
    uint16_t keys_[kMaxScriptedKeys]{};
    uint16_t count_ = 0;
    uint16_t served_ = 0;
    uint16_t waitsPastEnd_ = 0;
    bool exhausted_ = false;
};
