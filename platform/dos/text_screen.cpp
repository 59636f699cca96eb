// Cells of the colour text screen at B800h, written through FS so that ES stays DS.
#include "platform/platform.h"

namespace {

constexpr uint16_t kTextSegment = 0xB800;

// Offset of the cell's character byte; its attribute byte follows.
inline uint16_t cellOffset(uint8_t row, uint8_t column) {
    return static_cast<uint16_t>(row * (kTextColumns * 2u) + column * 2u);
}

}  // namespace

void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    const uint16_t cell = static_cast<uint16_t>(attribute << 8 | character);
    asm volatile(
        "movw %w2, %%fs\n\t"
        "movw %w1, %%fs:(%0)"
        :
        : "b"(cellOffset(row, column)), "r"(cell), "r"(kTextSegment)
        : "memory");
}

// One string move into the video memory, through ES for the time of it.
void putCells(uint8_t row, uint8_t column, const uint16_t* cells, uint8_t count) {
    uint16_t offset = cellOffset(row, column);
    uint16_t left = count;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w3, %%es\n\t"
        "rep movsw\n\t"
        "popw %%es"
        : "+S"(cells), "+D"(offset), "+c"(left)
        : "r"(kTextSegment)
        : "memory");
}

void fillCells(uint8_t row, uint8_t column, uint16_t cell, uint8_t count) {
    uint16_t offset = cellOffset(row, column);
    uint16_t left = count;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w3, %%es\n\t"
        "rep stosw\n\t"
        "popw %%es"
        : "+D"(offset), "+c"(left)
        : "a"(cell), "r"(kTextSegment)
        : "memory");
}

void putAttributes(uint8_t row, uint8_t column, uint8_t attribute, uint8_t count) {
    if (count == 0) return;
    uint16_t offset = cellOffset(row, column);
    uint16_t left = count;
    asm volatile(
        "movw %w3, %%fs\n"
        "1:\tmovb %b2, %%fs:1(%0)\n\t"
        "addw $2, %0\n\t"
        "loop 1b"
        : "+b"(offset), "+c"(left)
        : "q"(attribute), "r"(kTextSegment)
        : "memory");
}

void putAttribute(uint8_t row, uint8_t column, uint8_t attribute) {
    asm volatile(
        "movw %w2, %%fs\n\t"
        "movb %b1, %%fs:1(%0)"
        :
        : "b"(cellOffset(row, column)), "q"(attribute), "r"(kTextSegment)
        : "memory");
}
