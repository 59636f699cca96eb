/*
 * Decides from the window size alone whether the text screen fits, and where it or the size
 * message goes. Drawing and the key filter both ask with LINES and COLS, so they agree on when the
 * menu is visible.
 */
#include "programs/tessarix/terminal_layout.h"

#include "platform/host/host_machine.h"
#include "platform/host/pc_key_codes.h"

namespace terminal {

TerminalLayout terminalLayout(int rows, int columns) {
    TerminalLayout layout{};
    layout.fits = rows >= host::kScreenRows && columns >= host::kScreenColumns;
    if (layout.fits) {
        layout.top = (rows - host::kScreenRows) / 2;
        layout.left = (columns - host::kScreenColumns) / 2;
        return layout;
    }
    layout.message =
        "needs at least 80x25, this one is " + std::to_string(columns) + "x" + std::to_string(rows);
    const int length = static_cast<int>(layout.message.size());
    // Centred when it fits on one row, else from the top left, wrapping.
    if (columns >= length && rows > 0) {
        // With 60 columns and 20 rows the message has 39 characters and starts at row 9, column
        // 10.
        layout.messageRow = (rows - 1) / 2;
        layout.messageColumn = (columns - length) / 2;
    }
    return layout;
}

bool keyPassesWhileTooSmall(uint16_t key) { return key == kKeyEsc || key == functionKey(10); }

}  // namespace terminal
