// The catalogue: the loaded INI text, one record per section, the display names, the
// genre table, the marks, the open groups, and the counters the rest of the program reads.
// Everything is fixed-size; a zero-filled Catalog is the valid start state.
#pragma once
#include <stdint.h>

using EntryNumber = uint8_t;  // 1..kMaxEntries; 0 means "none"
using MarkerLevel = uint8_t;  // 0..3 marks

inline constexpr uint8_t kMaxEntries = 128;
inline constexpr uint8_t kMaxGenres = 16;
inline constexpr uint16_t kIniBufferSize = 32768;
inline constexpr uint16_t kNameStoreSize = 8192;
inline constexpr uint8_t kMaxNameChars = 70;
inline constexpr uint8_t kMaxMarks = 3;
inline constexpr uint16_t kMaxCommandLength = 127;  // bytes of a command line COMMAND.COM takes

enum EntryKind : uint8_t {
    Title = 0,         // a startable title outside any group
    Group = 1,         // a group header; never started, never marked
    GroupedTitle = 2,  // a startable title inside a group
};

// The 16-bit fields first, so that the record packs into 10 bytes without padding.
struct CatalogEntry {
    uint16_t nameOffset;  // display name in the name store (code page 437)
    uint16_t bodyStart;   // first byte after the header line and its line end
    uint16_t bodyLength;  // up to and including the last command line's line end; 0: none
    uint8_t nameLength;   // 0..70
    EntryKind kind;
    EntryNumber groupNumber;  // the group header of a GroupedTitle, else 0
    uint8_t genreNumber;      // 1..genreCount, 0 for none; always 0 for a Group
};
static_assert(sizeof(CatalogEntry) == 10, "an entry takes 10 bytes on both targets");

struct GenreSlot {
    uint16_t offset;  // upper-case genre name in the name store
    uint8_t length;   // 1..140
};

// The counters and flags first, then the entries, the large buffers last: the real-mode
// code reaches a field within 128 bytes of the structure's start with a one-byte
// displacement instead of a four-byte one, and the counters and the entries are what most
// of the program reads.
struct Catalog {
    uint16_t storedEnd;      // end of the kept bytes, trailing Ctrl-Z included
    uint16_t textEnd;        // storedEnd less trailing Ctrl-Z; parsing stops here
    uint16_t nameStoreFree;  // first free byte of nameStore, 0..8192

    uint8_t entryCount;
    uint8_t titleCount;
    uint8_t genreCount;
    bool hasGroups;
    bool allTitlesHaveGenre;
    bool duplicateNames;
    bool iniTooLarge;    // the file was longer than the buffer; its tail was not loaded
    bool renamePending;  // the last save left its data in TESSARIX.TMP

    // Indexed by EntryNumber; slot 0 is never used.
    CatalogEntry entries[kMaxEntries + 1];
    MarkerLevel markerLevels[kMaxEntries + 1];
    uint8_t groupOpen[kMaxEntries + 1];  // 0: collapsed

    GenreSlot genres[kMaxGenres + 1];  // indexed by genre number; slot 0 unused
    uint8_t nameStore[kNameStoreSize];

    // The INI as read; never written after loading.
    uint8_t iniBuffer[kIniBufferSize];
};

inline bool isTitle(const CatalogEntry& entry) { return entry.kind != Group; }

// True when the `length` bytes at `a` and at `b` are the same.
bool sameBytes(const uint8_t* a, const uint8_t* b, uint8_t length);
// Sets duplicateNames when two titles, or two groups, have identical names.
void findDuplicateNames(Catalog& catalog);
