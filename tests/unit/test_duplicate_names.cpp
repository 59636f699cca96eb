// Unit tests of findDuplicateNames: which pairs of entries count as the same name.
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalog.h"
#include "tests/unit/catalog_test_support.h"

namespace {

using namespace catalog_test;

// Checks the one flag that findDuplicateNames leaves in a catalogue, on short INI texts parsed
// anew for each row. Names are compared as the catalogue stores them, after cutting and
// conversion, so texts that differ in the file can still be duplicates.
class DuplicateNames : public CatalogTest {};

TEST_F(DuplicateNames, ComparesTitlesWithTitlesAndGroupsWithGroups) {
    const std::string longName(75, 'x');
    // The euro sign and the emoji are both missing from code page 437 and end up as the same
    // stored name. With 126 numbered titles, the two Same entries take places 127 and 128, the
    // last of a full table.
    struct Case {
        const char* what;
        std::string ini;
        bool duplicates;
    } cases[] = {
        {"no entries", "", false},
        {"one entry", iniLines({"[Doom]"}), false},
        {"a title and a grouped title", iniLines({"[Doom]", "[+G]", "[Doom]", "[-]"}), true},
        {"a group and a title", iniLines({"[+Doom]", "[-]", "[Doom]"}), false},
        {"case counts", iniLines({"[Doom]", "[DOOM]"}), false},
        {"two groups", iniLines({"[+G]", "[-]", "[+G]", "[-]"}), true},
        {"equal only after the cut to 70 characters",
         iniLines({"[" + longName + "]", "[" + longName + "yy]"}), true},
        {"equal only after conversion",
         iniLines({"[Caf\xC3\xA9\xE2\x82\xAC]", "[Caf\xC3\xA9\xF0\x9F\x98\x80]"}), true},
        {"two empty names", iniLines({"[]", "[]"}), true},
        {"a genre is not part of the name", iniLines({"[Doom;Action]", "[Doom;Shooter]"}), true},
        {"names of one length that differ in the last byte", iniLines({"[Doom 1]", "[Doom 2]"}), false},
        {"the last pair of a full table", numberedTitles(126) + iniLines({"[Same]", "[Same]"}), true},
        {"a full table of names of one length", numberedTitles(128), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParsedText parsed = parseText(c.ini);
        // A separate pass over the finished table, so the parse has to come first.
        findDuplicateNames(*parsed.catalog);
        EXPECT_EQ(parsed.catalog->duplicateNames, c.duplicates);
    }
}

}  // namespace
