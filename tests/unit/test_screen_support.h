// Test support for the screen: a program started on an INI in the test's own directory
// (so the screen is drawn as at start-up), one turn's drawing, and the cells read back.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <memory>
#include <string>

#include "screen/footer.h"
#include "screen/frame.h"
#include "screen/info_box.h"
#include "screen/key_bar.h"
#include "screen/list_rows.h"
#include "screen/list_window.h"
#include "screen/screen_layout.h"
#include "screen/scroll_bar.h"
#include "tests/unit/catalog_test_support.h"
#include "tests/unit/host_test_support.h"
#include "tests/unit/program_test_support.h"

namespace screen_test {

using catalog_test::numberedTitles;

class ScreenTest : public host_test::HostMachineTest {
protected:
    // Start-up on `ini` up to the main loop: the main screen is drawn, the list not yet.
    void start(const std::string& ini) {
        host_test::writeFile("TESSARIX.INI", ini);
        program_ = program_test::freshProgram();
        startProgram(*program_);
    }

    // What the main loop draws before it waits for a key.
    void drawTurn() {
        drawList(catalog(), browser(), program_->status, window());
        updateKeyBar(catalog(), browser());
    }

    // Moves the cursor to `position` and scrolls only as far as needed.
    void putCursorAt(uint8_t position) {
        Browser& b = browser();
        b.cursorRow = position;
        if (b.topRow > position) b.topRow = position;
        if (position >= b.topRow + kListRows) b.topRow = uint8_t(position - kListRows + 1);
    }

    // Opens or closes every group and rebuilds the list, as + and - do.
    void setAllGroups(bool open) {
        for (unsigned n = 1; n <= catalog().entryCount; ++n) catalog().groupOpen[n] = open;
        buildVisibleList(catalog(), browser());
        forceListRedraw(window());
    }

    // Filters by the genre of that (upper-case) name and rebuilds the list, as Tab does.
    void setGenreFilter(const std::string& name) {
        Catalog& c = catalog();
        for (uint8_t g = 1; g <= c.genreCount; ++g) {
            const GenreSlot& slot = c.genres[g];
            if (std::string(c.nameStore + slot.offset, c.nameStore + slot.offset + slot.length) != name)
                continue;
            browser().genreFilter = g;
            countMatchingTitles(c, browser());
            buildVisibleList(c, browser());
            browser().cursorRow = browser().topRow = 1;
            forceListRedraw(window());
            return;
        }
        ADD_FAILURE() << "no genre " << name;
    }

    Catalog& catalog() { return program_->catalog; }
    Browser& browser() { return program_->browser; }
    ListWindow& window() { return program_->listWindow; }

    static uint8_t character(uint8_t row, uint8_t column) { return host::cell(row, column).character; }
    static uint8_t attribute(uint8_t row, uint8_t column) { return host::cell(row, column).attribute; }

    // The attribute all `length` cells from `column` share, or -1 when they differ.
    static int sharedAttribute(uint8_t row, uint8_t column, uint8_t length) {
        const uint8_t first = attribute(row, column);
        for (uint8_t i = 1; i < length; ++i)
            if (attribute(row, uint8_t(column + i)) != first) return -1;
        return first;
    }

    // List row r (0..16) as UTF-8 text, all 70 cells or the first `cells`.
    static std::string listRow(uint8_t r, uint8_t cells = 70) {
        return host::rowText(uint8_t(3 + r), 5, cells);
    }

    std::unique_ptr<Program> program_;
};

}  // namespace screen_test
