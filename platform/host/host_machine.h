// The simulated DOS machine behind the host platform: its state, and what tests and the
// host front-ends use to set it up and look at it.
#pragma once
#include <stdint.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/cp437_unicode.h"
#include "platform/platform.h"
#include "platform/scenario/fault_rules.h"
#include "platform/scenario/key_script.h"
#include "platform/text_cells.h"

namespace host {

// dosExit throws this; tests and the front-ends catch it. The core never catches it.
struct ProgramExit {
    uint8_t code;
};

// The text screen the platform interface promises.
inline constexpr uint8_t kScreenRows = kTextRows;
inline constexpr uint8_t kScreenColumns = kTextColumns;
inline constexpr size_t kScreenBytes = kTextCellBytes;  // 4000
using ScreenDump = std::array<uint8_t, kScreenBytes>;   // as at B800:0000

struct Cell {
    uint8_t character;
    uint8_t attribute;
    bool operator==(const Cell&) const = default;
};

// Recognisable addresses: the BIOS's own Ctrl-Break handler found at start, and the
// program's three handlers.
inline constexpr FarAddress kBiosCtrlBreakVector = 0xF000FF53;
inline constexpr FarAddress kHostCtrlCHandler = 0x0C0DE023;
inline constexpr FarAddress kHostCriticalErrorHandler = 0x0C0DE024;
inline constexpr FarAddress kHostCtrlBreakHandler = 0x0C0DE01B;

inline constexpr uint16_t kDefaultCursorShape = kMode3CursorShape;

// A scripted key wait of a stuck program (scenario::KeyRun::stuck) throws this before its
// dump; the run then ends with scenario::kRunawayExitCode, as the DOS test driver does.
struct RunawayProgram {
    uint32_t keysServed;
};

// The rules of FAULTS.TXT, read and matched by the same code as in the DOS test driver.
using FaultOp = scenario::FaultOp;
using FaultRule = scenario::FaultRule;

struct OpenFile {
    int fd = -1;  // -1: the handle is free
    bool writable = false;
    std::string name;          // as opened or created, for the fault rules
    bool closeFailed = false;  // a close was refused, so the handle is still open
};

// One file call, as the crash-state test replays it: the calls that change something,
// and opens for reading, which change nothing but show where a file was read back.
// Failed calls change nothing and are not recorded; nor is the close of a file that was
// only read.
enum class FileCallKind : uint8_t { Create, Write, Close, Flush, Delete, Rename, Open };
struct FileCall {
    FileCallKind kind;
    std::string name;     // the file (for Write and Close the name it was created under)
    std::string newName;  // Rename only
    uint32_t offset = 0;  // Write only: where the bytes went
    std::string bytes;    // Write only: the bytes that were written
};

inline constexpr FileHandle kFirstFileHandle = 5;   // 0..4 are DOS's standard handles
inline constexpr FileHandle kHandleTableSize = 20;  // the PSP's default handle table

// Everything the host stands in for: DOS's files and console, the BIOS screen and
// keyboard, the interrupt table and the one BIOS data byte the program touches.
struct HostMachine {
    // Files
    std::array<OpenFile, kHandleTableSize> handles;  // indexed by FileHandle
    std::vector<FaultRule> faults;
    uint32_t zeroByteWrites = 0;
    DosError lastFileError = 0;    // the code DOS gave the last failing file call
    bool recordFileCalls = false;  // fileCalls grows only while this is set
    std::vector<FileCall> fileCalls;
    // Test only: dosFlushDisk does nothing, so the crash-state test can show what the
    // flush prevents.
    bool flushLeftOut = false;

    // Screen
    ScreenDump screen;
    uint8_t videoMode = 3;  // DOS starts in mode 3
    uint32_t videoModeSets = 0;
    uint16_t cursorShape = kDefaultCursorShape;
    uint8_t cursorRow = 0;
    uint8_t cursorColumn = 0;
    std::string consoleOutput;  // every byte dosPrint showed, code page 437

    // Keyboard
    std::vector<uint16_t> scriptedKeys;
    scenario::KeyRun keyRun{};
    bool recordDumps = true;
    std::vector<ScreenDump> keyWaitDumps;
    // When set, key waits take their keys from here instead of the script (the terminal).
    std::function<uint16_t()> keySource;

    // Interrupts and the console state
    std::array<FarAddress, 256> vectors;
    bool breakCheck = false;
    uint8_t biosBreakByte = 0;  // 0040:0071, bit 7 the Ctrl-Break flag
    uint32_t ctrlBreakInvocations = 0;
};

// The one machine that the platform operations use.
HostMachine& machine();

// A fresh machine, as at program start; closes any handle left open.
void resetMachine();

// Keys
void setScriptedKeys(std::vector<uint16_t> keys);
uint32_t keysServed();
bool keysExhausted();
const std::vector<ScreenDump>& keyWaitDumps();

// Screen
ScreenDump screenDump();
Cell cell(uint8_t row, uint8_t column);
Cell cell(const ScreenDump& dump, uint8_t row, uint8_t column);
// A row as UTF-8 text (all 80 columns, or `length` of them from `column`), for readable
// assertions.
std::string rowText(uint8_t row, uint8_t column = 0, uint8_t length = kScreenColumns);
std::string rowText(const ScreenDump& dump, uint8_t row, uint8_t column = 0, uint8_t length = kScreenColumns);
uint8_t videoMode();
uint32_t videoModeSets();
uint16_t cursorShape();
bool cursorVisible();
uint8_t cursorRow();
uint8_t cursorColumn();
const std::string& consoleOutput();

// Files (the fault rules: host_faults.h)
uint32_t zeroByteWrites();
DosError lastFileError();
uint32_t openHandles();
// Open handles whose close was not refused: the ones the program forgot.
uint32_t handlesLeftOpen();
void closeAllHandles();

// Interrupts and Ctrl-Break
bool breakCheck();
void setBreakCheck(bool on);
FarAddress vector(uint8_t interrupt);
uint32_t ctrlBreakInvocations();
uint8_t biosBreakFlagByte();
void setBiosBreakFlagByte(uint8_t value);

}  // namespace host
