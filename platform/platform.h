// The DOS and BIOS services the program uses, and nothing else of its surroundings.
// platform/dos/ implements them on the real INT 21h, INT 10h and INT 16h services and
// the B800h text memory; platform/host/ stands in for them on Linux. The portable core
// reaches the machine only through these operations.
#pragma once
#include <stdint.h>

using FileHandle = uint16_t;
using DosError = uint16_t;    // a DOS error code; 0 is success
using FarAddress = uint32_t;  // segment in the high half, offset in the low half

inline constexpr DosError kDosFileNotFound = 2;

// Files, always named relative to the current directory (NUL-terminated ASCII names).
bool dosOpenRead(const char* name, FileHandle& handle);
// Reads up to `maxCount` bytes; `got` is smaller at the end of the file.
bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got);
// Moves to the end of the file; `size` is the position reached.
bool dosSeekEnd(FileHandle handle, uint32_t& size);
bool dosClose(FileHandle handle);
// A new empty file with normal attributes; an existing one is truncated.
bool dosCreate(const char* name, FileHandle& handle);
// `count` must not be 0: on DOS a write of zero bytes cuts the file. Callers treat
// `written` < `count` as a failure.
bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written);
// 0 on success, else the DOS error code (2: the file did not exist).
DosError dosDelete(const char* name);
// 0 on success, else the DOS error code; fails when `newName` exists, 2 when `oldName` does not.
DosError dosRename(const char* oldName, const char* newName);
// Makes everything written so far reach the disk, DOS's own buffers and those of a
// write-behind cache; a save calls it before it lets the old catalogue go.
void dosFlushDisk();

// Console and process.
void dosPrint(const char* dollarTerminated);  // shows the text up to its "$"
[[noreturn]] void dosExit(uint8_t exitCode);
FarAddress dosGetVector(uint8_t interrupt);
void dosSetVector(uint8_t interrupt, FarAddress handler);
bool dosGetBreakCheck();
void dosSetBreakCheck(bool on);

// The program's three interrupt handlers: Ctrl-C (23h) returns at once, the critical
// error handler (24h) answers "fail", Ctrl-Break (1Bh) clears the BIOS Ctrl-Break flag.
FarAddress ctrlCHandler();
FarAddress criticalErrorHandler();
FarAddress ctrlBreakHandler();
// Runs interrupt 1Bh once, as Ctrl-Break would (the program's own handler once installed).
void invokeCtrlBreak();

// BIOS video and keyboard.
void biosSetVideoMode(uint8_t mode);      // mode 3: 80x25 colour text, cleared, cursor visible
void biosSetCursorShape(uint16_t shape);  // 2000h hides the cursor
// Waits for a key: high byte scan code, low byte character code; 0000h is Ctrl-Break.
uint16_t biosReadKey();

// Text screen cells: row 0..kTextRows - 1, column 0..kTextColumns - 1, code page 437
// character, attribute byte. The size is that of text mode 3, which the program sets.
inline constexpr uint8_t kTextRows = 25;
inline constexpr uint8_t kTextColumns = 80;
void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute);
void putAttribute(uint8_t row, uint8_t column, uint8_t attribute);
// `count` cells from `column` on along the row, left to right, in one call: each word holds
// a cell as the text video memory does, the character in its low byte and the attribute in
// its high byte. The run stays within the row (column + count <= 80); count 0 writes nothing.
// Whatever cells a screen draws, it costs one call per run instead of one per cell.
void putCells(uint8_t row, uint8_t column, const uint16_t* cells, uint8_t count);
// `count` copies of one cell (character in the low byte, attribute in the high byte) from
// `column` on along the row: a background, a border line, the blanks after a name.
void fillCells(uint8_t row, uint8_t column, uint16_t cell, uint8_t count);
// The attribute of `count` cells from `column` on along the row, their characters kept: a
// key label lit or dimmed in one call. Within the row, as putCells.
void putAttributes(uint8_t row, uint8_t column, uint8_t attribute, uint8_t count);
