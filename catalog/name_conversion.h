// Display names: UTF-8 texts of the INI converted once to code page 437 in the name store.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "common/counted_string.h"
#include "diag/diag_log.h"

enum NameFlags : uint8_t {
    StoreFull = 1,    // the name store had no room for the next character
    Truncated = 2,    // 70 characters stored and bytes of the text remain
    UnknownChar = 4,  // not valid UTF-8, or not in code page 437
    ControlChar = 8,  // a byte below 20h other than TAB was stored
};

struct ConvertedName {
    uint16_t start;  // offset in the name store
    uint8_t length;  // 0..70
    uint8_t flags;   // NameFlags
};

struct Conversion {
    uint8_t count;  // bytes stored, 0..70
    uint8_t flags;
};

// The flag messages (UTF-8). The section parser reports kMsgNameStoreFull itself when a
// genre finds no room, with this same constant, so that a line reports it only once.
inline constexpr CountedLiteral kMsgNameStoreFull{"Namensspeicher voll - Name gekürzt oder Genre entfällt"};
inline constexpr CountedLiteral kMsgNameTruncated{"Name länger als 70 Zeichen - wird abgeschnitten"};
inline constexpr CountedLiteral kMsgUnknownChar{"Unbekanntes Sonderzeichen - wird als ? angezeigt"};
inline constexpr CountedLiteral kMsgControlChar{"Steuerzeichen im Sektionsnamen"};

// The four flag messages, indexed by bit (StoreFull first).
extern const CountedString kNameFlagMessages[4];

// Converts the UTF-8 text at [textStart, textStart + textLength) of the INI buffer to
// nameStoreFree, advances nameStoreFree and reports the flag messages.
ConvertedName copyName(Catalog& catalog, DiagLog& log, uint16_t textStart, uint16_t textLength);
// Converts `length` UTF-8 bytes at `text` into `store` from `outPos` on (the store is
// kNameStoreSize bytes); reports nothing.
Conversion convertName(const uint8_t* text, uint16_t length, uint8_t* store, uint16_t outPos);
