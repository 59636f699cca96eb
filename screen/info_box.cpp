// The F1 info box: version, rights, where to find help, and the terms of use.
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_layout.h"
#include "screen/screen_pen.h"

namespace {

constexpr CountedLiteral kInfoTitle{" DOS GAMES TESSARIX "};

// Packed InfoLine records: row, attribute, length, then the text; a row of 0 ends them.
constexpr char kInfoLines[] =
    "\x08\x1E\x0A" "v1.30 (DE)"
    "\x09\x1F\x34" "(C) 2026 das Tessarix-Team. Alle Rechte vorbehalten."
    "\x0A\x1B\x16" "tessarix.example/hilfe"
    "\x0C\x17\x3A" "Tessarix darf frei kopiert und weitergereicht werden, wenn"
    "\x0D\x17\x38" "es unver\x84ndert bleibt und kein Geld daf\x81r verlangt wird."
    "\x0E\x17\x3A" "Die Nutzung erfolgt auf eigene Gefahr; f\x81r verlorene Daten"
    "\x0F\x17\x26" "und besch\x84" "digte Ger\x84te haftet niemand.";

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
