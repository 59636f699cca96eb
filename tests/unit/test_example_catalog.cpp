// The bundled example catalogue is what new users copy first: it must load clean.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/ini_load.h"
#include "tests/unit/catalog_invariants.h"
#include "tests/unit/catalog_test_support.h"

namespace {

// Loads a copy of the bundled example the way a user's own file is loaded, then checks that
// nothing was reported and that the catalogue shows the features the example is meant to
// demonstrate.
class ExampleCatalog : public catalog_test::CatalogTest {};

TEST_F(ExampleCatalog, LoadsCleanWithGroupsGenresMarksAndUmlauts) {
    std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "examples/TESSARIX.INI",
                               "TESSARIX.INI");
    auto catalog = catalog_test::freshCatalog();
    DiagLog log = catalog_test::freshLog();
    ASSERT_TRUE(loadCatalog(*catalog, log));
    findDuplicateNames(*catalog);
    finishLog(log);

    EXPECT_EQ(log.diagnosticCount, 0);
    EXPECT_EQ(log.iniStatus, Clean);
    EXPECT_FALSE(catalog->duplicateNames);
    EXPECT_FALSE(host_test::fileExists("TESSARIX.LOG"));
    EXPECT_TRUE(catalogInvariantViolations(*catalog).empty());

    EXPECT_GE(catalog->entryCount, 40);
    EXPECT_TRUE(catalog->hasGroups);
    EXPECT_GE(catalog->genreCount, 8);
    // Each flag needs just one entry with the feature, so they are gathered over the whole
    // catalogue and checked after the loop.
    bool marked = false, umlaut = false, multiLine = false;
    for (unsigned n = 1; n <= catalog->entryCount; ++n) {
        marked |= catalog->markerLevels[n] != 0;
        const std::string name = catalog_test::displayName(*catalog, EntryNumber(n));
        // Names are held in code page 437; these bytes are ü, ä, ö, Ä, Ö and Ü.
        umlaut |= name.find_first_of("\x81\x84\x94\x8E\x99\x9A") != std::string::npos;
        const std::string body = catalog_test::bodyText(*catalog, EntryNumber(n));
        // The first and last line break differ only when there are two or more; with one they
        // coincide, with none both searches give npos.
        multiLine |= body.find("\r\n") != body.rfind("\r\n");
    }
    EXPECT_TRUE(marked);
    EXPECT_TRUE(umlaut);
    EXPECT_TRUE(multiLine);
}

}  // namespace
