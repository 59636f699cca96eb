// The visible list: which entries the genre filter and the open groups show, the group
// counts, the tree test and the search for an entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/browse_test_support.h"

namespace {

using Rows = std::vector<std::string>;

// Leer1 is empty because Zwei follows it directly, Leer2 because "[-]" does, and Ende
// because the catalogue does. Genres: ACTION 1, PUZZLE 2; Beta has none.
const std::string kIni =
    "[Alpha;Action]\r\n[+Leer1]\r\n[+Zwei]\r\n[Z1;Action]\r\n[Z2;Puzzle]\r\n[-]\r\n"
    "[+Leer2]\r\n[-]\r\n[Beta]\r\n[+Ende]\r\n";

class VisibleList : public browse_test::BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        load(kIni);
    }
    uint8_t groupTitles(const char* name) { return countGroupTitles(catalog(), browser_, entryNamed(name)); }
};

TEST_F(VisibleList, AtStartEveryHeaderAndTitleIsShownAndGroupsCountTheirRuns) {
    EXPECT_EQ(rows(), (Rows{"Alpha", "Leer1", "Zwei", "Leer2", "Beta", "Ende"}));
    EXPECT_EQ(browser_.visibleCount, 2 + 4) << "titles outside groups plus group headers";
    EXPECT_EQ(groupTitles("Leer1"), 0);
    EXPECT_EQ(groupTitles("Zwei"), 2);
    EXPECT_EQ(groupTitles("Leer2"), 0);
    EXPECT_EQ(groupTitles("Ende"), 0);
}

TEST_F(VisibleList, GenreFilterAndOpenGroups) {
    struct Case {
        uint8_t filter;
        bool zweiOpen;
        Rows rows;
        uint8_t matching;
        uint8_t zweiTitles;
    };
    const Case cases[] = {
        {0, false, {"Alpha", "Leer1", "Zwei", "Leer2", "Beta", "Ende"}, 4, 2},
        {0, true, {"Alpha", "Leer1", "Zwei", "Z1", "Z2", "Leer2", "Beta", "Ende"}, 4, 2},
        // Empty groups and the title without genre go; Zwei stays for its one match.
        {1, false, {"Alpha", "Zwei"}, 2, 1},
        {1, true, {"Alpha", "Zwei", "Z1"}, 2, 1},
        {2, false, {"Zwei"}, 1, 1},
        {2, true, {"Zwei", "Z2"}, 1, 1},
    };
    for (const Case& c : cases) {
        browser_.genreFilter = c.filter;
        catalog().groupOpen[entryNamed("Zwei")] = c.zweiOpen;
        buildVisibleList(catalog(), browser_);
        countMatchingTitles(catalog(), browser_);
        const std::string what = "filter " + std::to_string(c.filter) + (c.zweiOpen ? " open" : "");
        EXPECT_EQ(rows(), c.rows) << what;
        EXPECT_EQ(browser_.matchingTitleCount, c.matching) << what;
        EXPECT_EQ(groupTitles("Zwei"), c.zweiTitles) << what;
        EXPECT_EQ(browser_.cursorRow, 1) << "a rebuild leaves the cursor alone";
    }
    EXPECT_EQ(catalog().titleCount, 4);
}

TEST_F(VisibleList, TreeTestLooksAtTheNextRowsGroup) {
    load("[+G]\r\n[G1]\r\n[G2]\r\n[-]\r\n[T]\r\n[+H]\r\n[H1]\r\n[+K]\r\n[K1]\r\n");
    for (EntryNumber n = 1; n <= catalog().entryCount; ++n) catalog().groupOpen[n] = 1;
    buildVisibleList(catalog(), browser_);
    ASSERT_EQ(rows(), (Rows{"G", "G1", "G2", "T", "H", "H1", "K", "K1"}));
    struct Case {
        uint8_t position;
        bool next;
        const char* why;
    };
    const Case cases[] = {
        {2, true, "G2 follows"},
        {3, false, "a Title follows"},
        {6, false, "another group's header follows"},
        {8, false, "last row"},
    };
    for (const Case& c : cases) {
        const CatalogEntry& entry = entryByNumber(catalog(), browser_.visibleList[c.position]);
        EXPECT_EQ(isNextInSameGroup(catalog(), browser_, c.position, entry), c.next) << c.why;
    }
}

TEST_F(VisibleList, TreeTestIgnoresWhatAShorterListLeftBehind) {
    load("[T]\r\n[+K]\r\n[K1;X]\r\n[K2;Y]\r\n");
    catalog().groupOpen[entryNamed("K")] = 1;
    buildVisibleList(catalog(), browser_);
    ASSERT_EQ(rows(), (Rows{"T", "K", "K1", "K2"}));
    browser_.genreFilter = 1;
    buildVisibleList(catalog(), browser_);
    ASSERT_EQ(rows(), (Rows{"K", "K1"}));  // position 3 still holds K1 from before
    EXPECT_FALSE(isNextInSameGroup(catalog(), browser_, 2, entryByNumber(catalog(), entryNamed("K1"))));
}

TEST_F(VisibleList, FindingAnEntryMovesOnlyTheCursor) {
    browser_.topRow = 2;  // left for clampScroll, which every caller runs
    EXPECT_TRUE(findInVisibleList(browser_, entryNamed("Beta")));
    EXPECT_EQ(browser_.cursorRow, 5);
    EXPECT_EQ(browser_.topRow, 2);
    EXPECT_EQ(cursorName(), "Beta");
    // Not found: a title of a collapsed group, and 0, the group number of a Title.
    for (EntryNumber hidden : {entryNamed("Z1"), EntryNumber{0}}) {
        EXPECT_FALSE(findInVisibleList(browser_, hidden)) << int{hidden};
        EXPECT_EQ(browser_.cursorRow, 5);
    }
}

}  // namespace
