// The F1 info box: version, licence, where to find the guide, and the licence terms in short.
#include "screen/info_box.h"

#include "screen/frame.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

constexpr CountedLiteral kInfoTitle{" DOS GAMES TESSARIX "};

// Packed InfoLine records: row, attribute, length, then the text; a row of 0 ends them.
constexpr char kInfoLines[] =
    "\x08\x1E\x0A" "v1.30 (DE)"
    "\x09\x1F\x34" "(C) 2026 das Tessarix-Team. Lizenz: MIT (LIZENZ.TXT)"
    "\x0A\x1B\x16" "Handbuch: LIESMICH.TXT"
    "\x0C\x17\x3A" "Jeder darf Tessarix kostenlos nutzen, kopieren, ver\x84ndern,"
    "\x0D\x17\x38" "weitergeben und verkaufen, wenn der Lizenztext beiliegt."
    "\x0E\x17\x3A" "Es gibt keine Gew\x84hrleistung, und die Autoren haften nicht"
    "\x0F\x17\x26" "f\x81r Sch\x84" "den. Alles Weitere: LIZENZ.TXT";

// Each length byte must match its text, or the records after it would be read from the
// middle of a text; the lengths are fixed so that the box keeps its shape.
constexpr bool infoLinesLineUp() {
    constexpr uint8_t kRows[] = {8, 9, 10, 12, 13, 14, 15};
    constexpr uint8_t kLengths[] = {10, 52, 22, 58, 56, 58, 38};
    uint16_t at = 0;
    for (uint8_t i = 0; i < sizeof kRows; ++i) {
        if (static_cast<uint8_t>(kInfoLines[at]) != kRows[i]) return false;
        if (static_cast<uint8_t>(kInfoLines[at + 2]) != kLengths[i]) return false;
        at = uint16_t(at + 3 + kLengths[i]);
    }
    return at == sizeof kInfoLines - 1;   // the closing NUL is the row 0
}
static_assert(infoLinesLineUp(), "an info line's length byte does not match its text");

}  // namespace

void showInfoBox() {
    drawFrame(kInfoTop, kInfoLeft, kInfoHeight, kInfoWidth, kInfoTitle);
    for (const uint8_t* line = reinterpret_cast<const uint8_t*>(kInfoLines); line[0] != 0;
         line += 3 + line[2]) {
        // Centred in the interior columns.
        penAt(line[0], uint8_t((kInfoWidth - 2 - line[2]) / 2 + kInfoLeft + 1), line[1]);
        putText(line + 3, line[2]);
    }
}
