// Where the terminal menu puts the 80x25 screen: centred in a larger window, and in a
// smaller one the size message instead, with only the keys that end the menu let through.
#include <string>

#include <gtest/gtest.h>

#include "programs/tessarix/terminal_layout.h"

namespace {

struct LayoutCase {
    int rows;
    int columns;
    bool fits;
    int top;
    int left;
    const char* message;
    int messageRow;
    int messageColumn;
};

const LayoutCase kCases[] = {
    {25, 80, true, 0, 0, "", 0, 0},
    {30, 100, true, 2, 10, "", 0, 0},
    {26, 81, true, 0, 0, "", 0, 0},  // one spare row and column: no half steps
    {27, 83, true, 1, 1, "", 0, 0},
    {24, 80, false, 0, 0, "needs at least 80x25, this one is 80x24", 11, 20},
    {25, 79, false, 0, 0, "needs at least 80x25, this one is 79x25", 12, 20},
    {60, 40, false, 0, 0, "needs at least 80x25, this one is 40x60", 29, 0},
    {5, 20, false, 0, 0, "needs at least 80x25, this one is 20x5", 0, 0},  // wraps from the top left
};

TEST(TerminalLayout, CentredOrTheSizeMessage) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        const terminal::TerminalLayout layout = terminal::terminalLayout(c.rows, c.columns);
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_EQ(layout.message, c.message);
        if (c.fits) {
            EXPECT_EQ(layout.top, c.top);
            EXPECT_EQ(layout.left, c.left);
        } else {
            EXPECT_EQ(layout.messageRow, c.messageRow);
            EXPECT_EQ(layout.messageColumn, c.messageColumn);
        }
    }
}

TEST(TerminalLayout, OnlyTheEndingKeysPassWhileTooSmall) {
    EXPECT_TRUE(terminal::keyPassesWhileTooSmall(0x011B));   // Esc
    EXPECT_TRUE(terminal::keyPassesWhileTooSmall(0x4400));   // F10
    EXPECT_FALSE(terminal::keyPassesWhileTooSmall(0x1C0D));  // Enter would start a title unseen
    EXPECT_FALSE(terminal::keyPassesWhileTooSmall(0x0D2B));
    EXPECT_FALSE(terminal::keyPassesWhileTooSmall(0x5000));
    EXPECT_FALSE(terminal::keyPassesWhileTooSmall(0x3920));  // Space would change a mark
}

}  // namespace
