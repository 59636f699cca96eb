// Runs of cells for the machines whose text screen is a plain array (the host and the web
// page): cell by cell through putCell, since there a cell costs no more than a byte copy.
// DOS writes its runs with string moves into video memory instead (platform/dos/).
#include "platform/platform.h"

void putCells(uint8_t row, uint8_t column, const uint16_t* cells, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i)
        putCell(row, uint8_t(column + i), uint8_t(cells[i]), uint8_t(cells[i] >> 8));
}

void fillCells(uint8_t row, uint8_t column, uint16_t cell, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) putCell(row, uint8_t(column + i), uint8_t(cell), uint8_t(cell >> 8));
}

void putAttributes(uint8_t row, uint8_t column, uint8_t attribute, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) putAttribute(row, uint8_t(column + i), attribute);
}
