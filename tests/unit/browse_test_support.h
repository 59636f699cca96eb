// Test support for the browser: a catalogue from INI text, set up as start-up leaves it
// (filter 0, every group collapsed, cursor on row 1), with the visible rows read back as names.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/list_commands.h"
#include "browse/visible_list.h"
#include "tests/unit/catalog_test_support.h"

namespace browse_test {

using catalog_test::numberedTitles;

class BrowseTest : public catalog_test::CatalogTest {
protected:
    void load(const std::string& ini) {
        parsed_ = catalog_test::parseText(ini);
        Catalog& c = catalog();
        for (unsigned n = 1; n <= c.entryCount; ++n)
            if (isTitle(c.entries[n])) ++c.titleCount;
        browser_ = Browser{};
        browser_.matchingTitleCount = c.titleCount;
        buildVisibleList(c, browser_);
        browser_.cursorRow = 1;
        browser_.topRow = 1;
        drawn();
    }

    Catalog& catalog() { return *parsed_.catalog; }

    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (unsigned p = 1; p <= browser_.visibleCount; ++p)
            names.push_back(catalog_test::displayName(*parsed_.catalog, browser_.visibleList[p]));
        return names;
    }
    std::string cursorName() const {
        return catalog_test::displayName(*parsed_.catalog, currentEntryNumber(browser_));
    }
    EntryNumber entryNamed(const std::string& name) const {
        for (unsigned n = 1; n <= parsed_.catalog->entryCount; ++n)
            if (catalog_test::displayName(*parsed_.catalog, EntryNumber(n)) == name) return EntryNumber(n);
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }
    void putCursorOn(const std::string& name) {
        EXPECT_TRUE(findInVisibleList(browser_, entryNamed(name))) << name << " is not shown";
        clampScroll(browser_);
        drawn();
    }

    // A turn drew the rows; a command that says the rows changed makes the next turn
    // redraw them all.
    void drawn() { rowsChanged_ = false; }
    bool redrawForced() const { return rowsChanged_; }
    void ran(bool rowsChanged) { rowsChanged_ = rowsChanged_ || rowsChanged; }
    // Space, keeping what it returned.
    void mark() {
        const MarkOutcome outcome = cycleMark(catalog(), browser_);
        ran(outcome.rowsChanged);
        message_ = outcome.message;
    }

    catalog_test::ParsedText parsed_;
    Browser browser_{};
    bool rowsChanged_ = false;
    StatusMessage message_ = kNoStatus;  // the last mark command's message
};

}  // namespace browse_test
