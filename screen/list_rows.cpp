// One list row: the cursor prefix, then a title with its tree glyph and mark, a group
// with its fold sign and title count, or the pending status message.
#include "screen/list_rows.h"

#include "common/format_decimal.h"
#include "screen/screen_attributes.h"
#include "screen/screen_geometry.h"
#include "screen/screen_pen.h"

namespace {

// The four cells before the name of a grouped title, by whether the group goes on
// below it (└ or ├), and of a group, by whether it is open ([+] or [-]).
constexpr char kLeads[2][2][5] = {{" \xC0\xC4 ", " \xC3\xC4 "}, {"[+] ", "[-] "}};
static_assert(sizeof kLeads[0][0] - 1 == kLeadCells, "a lead fills the lead cells");

// A collapsed group's " (n Titel) " stands where a title's closing space would be.
constexpr char kCountOpen[] = " (";
constexpr char kCountClose[] = " Titel) ";
constexpr uint8_t kCollapsedNameWidth =
    kNameWidth - kLeadCells + 1 - (sizeof kCountOpen - 1) - (sizeof kCountClose - 1);

uint8_t rowAttribute(const CatalogEntry& entry, bool cursor) {
    if (entry.kind == Group) return cursor ? kCursorAttribute : kGroupAttribute;
    if (entry.bodyLength != 0) return cursor ? kCursorAttribute : kFrameAttribute;
    return cursor ? kDimCursorAttribute : kDimAttribute;
}

}  // namespace

void drawNameField(const Catalog& catalog, const CatalogEntry& entry, uint8_t width) {
    const uint8_t shown = putElided(catalog.nameStore + entry.nameOffset, entry.nameLength, width);
    putRun(' ', uint8_t(width - shown));
}

void drawRow(const Catalog& catalog, const Browser& browser, StatusMessage status, uint8_t row) {
    const uint8_t position = uint8_t(browser.topRow + row);
    penAt(uint8_t(kListTop + row), kListLeft, kFrameAttribute);
    if (position > browser.visibleCount) {
        putRun(' ', kListWidth);
        return;
    }
    const bool cursor = position == browser.cursorRow;
    const bool message = cursor && isPending(status);
    const EntryNumber number = browser.visibleList[position];
    const CatalogEntry& entry = catalog.entries[number];
    const uint8_t attribute = message ? kCursorAttribute : rowAttribute(entry, cursor);
    pen.attribute = attribute;
    putText(cursor ? " \x10 " : "   ", kCursorCells);

    if (message) {
        // The entry under the cursor stays hidden until the next key removes the message.
        const CountedString text = statusText(status);
        pen.attribute = kStatusAttributes[statusKind(status)];
        putCounted(text);
        pen.attribute = kCursorAttribute;
        putRun(' ', uint8_t(kRowTextWidth - countedLength(text)));
        return;
    }
    uint8_t width = kNameWidth;
    MarkerLevel marks = 0;
    bool collapsed = false;
    if (entry.kind == Group) {
        collapsed = catalog.groupOpen[number] == 0;
        putText(kLeads[1][!collapsed], kLeadCells);
        width = kNameWidth - kLeadCells;
    } else {
        marks = catalog.markerLevels[number];
        if (entry.kind == GroupedTitle) {
            putText(kLeads[0][isNextInSameGroup(catalog, browser, position, entry)], kLeadCells);
            width = kNameWidth - kLeadCells;
        }
        if (marks != 0) width = uint8_t(width - kMarkCells);
    }
    if (collapsed) {
        // " (n Titel) " counts the titles that pass the genre filter.
        const uint8_t count = countGroupTitles(catalog, browser, number);
        drawNameField(catalog, entry, uint8_t(kCollapsedNameWidth - decimalDigits(count)));
        putText(kCountOpen, sizeof kCountOpen - 1);
        putNumber(count);
        putText(kCountClose, sizeof kCountClose - 1);
        return;
    }
    drawNameField(catalog, entry, width);
    putChar(' ');
    if (marks != 0) {
        // The star keeps the row's background.
        pen.attribute = uint8_t((attribute & 0xF0) | kMarkForegrounds[marks]);
        putChar('*');
        pen.attribute = attribute;
        putChar(' ');
    }
}
