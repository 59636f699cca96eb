// The F1 info box: version, licence, where to find the guide, and the licence terms in short.
#include "screen/info_box.h"

#include "screen/frame.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

constexpr CountedLiteral kInfoTitle{" DOS GAMES TESSARIX "};

// A line of the box: its screen row, its colour and its text, centred in the box.
struct InfoLine {
    uint8_t row;
    uint8_t attribute;
    const char* text;
};

constexpr InfoLine kInfoLines[] = {
    {8, kInfoVersionAttribute, "v1.30 (DE)"},
    {9, kInfoLicenceAttribute, "(C) 2026 das Tessarix-Team. Lizenz: MIT (LIZENZ.TXT)"},
    {10, kInfoGuideAttribute, "Handbuch: LIESMICH.TXT"},
    {12, kInfoTermsAttribute, "Jeder darf Tessarix kostenlos nutzen, kopieren, ver\x84ndern,"},
    {13, kInfoTermsAttribute, "weitergeben und verkaufen, wenn der Lizenztext beiliegt."},
    {14, kInfoTermsAttribute, "Es gibt keine Gew\x84hrleistung, und die Autoren haften nicht"},
    {15, kInfoTermsAttribute,
     "f\x81r Sch\x84"
     "den. Alles Weitere: LIZENZ.TXT"},
};

constexpr uint8_t textLength(const char* text) {
    uint8_t n = 0;
    while (text[n]) ++n;
    return n;
}

constexpr uint16_t packedSize() {
    uint16_t size = 1;  // the closing row 0
    for (const InfoLine& line : kInfoLines) size = uint16_t(size + 3 + textLength(line.text));
    return size;
}

// The lines as the program keeps them, packed: row, attribute, length, then the text; a
// row of 0 ends them. Only these bytes reach the program, not the records above.
struct PackedInfoLines {
    uint8_t bytes[packedSize()];
};

constexpr PackedInfoLines packInfoLines() {
    PackedInfoLines packed{};
    uint16_t at = 0;
    for (const InfoLine& line : kInfoLines) {
        const uint8_t length = textLength(line.text);
        packed.bytes[at++] = line.row;
        packed.bytes[at++] = line.attribute;
        packed.bytes[at++] = length;
        for (uint8_t i = 0; i < length; ++i) packed.bytes[at++] = uint8_t(line.text[i]);
    }
    return packed;
}

constexpr PackedInfoLines kPackedInfoLines = packInfoLines();

constexpr bool everyLineFits() {
    for (const InfoLine& line : kInfoLines)
        if (line.row <= kInfoTop || line.row >= kInfoTop + kInfoHeight - 1 ||
            textLength(line.text) > kInfoWidth - 2)
            return false;
    return true;
}
static_assert(everyLineFits(), "an info line does not fit inside the box");

}  // namespace

void showInfoBox() {
    drawFrame({kInfoTop, kInfoLeft, kInfoHeight, kInfoWidth}, kInfoTitle);
    for (const uint8_t* line = kPackedInfoLines.bytes; line[0] != 0; line += 3 + line[2]) {
        // Centred in the interior columns.
        penAt(line[0], uint8_t((kInfoWidth - 2 - line[2]) / 2 + kInfoLeft + 1), line[1]);
        putText(line + 3, line[2]);
    }
}
