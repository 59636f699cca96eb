// The genre table: the distinct upper-cased genre texts, numbered in order of appearance.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"

struct GenreLookup {
    bool ok;         // false: the genre table is full
    uint8_t number;  // 1..16, or 0 for an empty text
};

// Upper-cases a converted genre text that ends at nameStoreFree, in place; each ß becomes
// "SS". False, changing nothing, when the store has no room for the growth.
bool normalizeGenre(Catalog& catalog, uint16_t start, uint8_t length, uint8_t& newLength);
// The number of a normalised genre text that ends at nameStoreFree, adding it when new.
GenreLookup findOrAddGenre(Catalog& catalog, uint16_t start, uint8_t length);
uint8_t toUpperCp437(uint8_t character);
