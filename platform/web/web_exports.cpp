// The machine's state, and what the page calls: put files in, read the screen and the
// files, read FAULTS.TXT, turn key names into key codes. The run itself is started by
// the page's program (programs/tessarix-web/menu_run.cpp), which sits above the core.
#include "platform/scenario/control_problem.h"
#include "platform/scenario/key_names.h"
#include "platform/web/web_files.h"
#include "platform/web/web_machine.h"

namespace web {

namespace {

Screen theScreen;
Console theConsole;
scenario::FaultRules theFaultRules;

// The page's scratch area for a name or a key word, NUL-terminated.
char nameBuffer[64];
char problemText[128];

// Where the module keeps the frames of a run that waits for a key (the page's
// suspension); the first two words are the area's free start and its end.
alignas(16) uint32_t suspendArea[4096 / sizeof(uint32_t)];

bool readFaultFile(File& file, scenario::ControlProblem& problem) {
    scenario::MemoryBytes bytes{file.data, file.data + file.size};
    scenario::ControlLexer lexer(scenario::memorySource(bytes));
    return scenario::readFaultRules(lexer, theFaultRules, problem);
}

}  // namespace

Screen& screen() { return theScreen; }
Console& console() { return theConsole; }
scenario::FaultRules& faultRules() { return theFaultRules; }

}  // namespace web

WEB_EXPORT("cells") uint8_t* cells() { return web::screen().cells; }
WEB_EXPORT("nameBuffer") char* nameBuffer() { return web::nameBuffer; }
WEB_EXPORT("suspendArea") uint32_t* suspendArea() {
    web::suspendArea[0] = reinterpret_cast<uintptr_t>(&web::suspendArea[2]);
    web::suspendArea[1] = reinterpret_cast<uintptr_t>(web::suspendArea + sizeof web::suspendArea / 4);
    return web::suspendArea;
}

// A file named as in the name buffer, `size` bytes for the page to fill; 0 when the
// name is no 8.3 name or the folder is full.
WEB_EXPORT("addFile") uint8_t* addFile(uint32_t size) {
    web::File* file = web::addFile(web::nameBuffer, size);
    return file ? file->data : nullptr;
}

WEB_EXPORT("fileSlots") uint32_t fileSlots() { return web::kMaxFiles; }
// The name of the slot's file, or 0 when the slot holds none in the folder.
WEB_EXPORT("fileName") const char* fileName(uint32_t slot) {
    const web::File* file = web::fileSlot(static_cast<uint8_t>(slot));
    return file && file->used && file->name[0] != 0 ? file->name : nullptr;
}
WEB_EXPORT("fileData") const uint8_t* fileData(uint32_t slot) {
    return web::fileSlot(static_cast<uint8_t>(slot))->data;
}
WEB_EXPORT("fileSize") uint32_t fileSize(uint32_t slot) {
    return web::fileSlot(static_cast<uint8_t>(slot))->size;
}

// FAULTS.TXT of the folder, read by the reader the DOS test driver uses; 0, or the
// reason text when the file is malformed.
WEB_EXPORT("readFaults") const char* readFaults() {
    web::File* file = web::findFile("FAULTS.TXT");
    scenario::ControlProblem problem{};
    if (!file || web::readFaultFile(*file, problem)) return nullptr;
    scenario::describeProblem(problem, "FAULTS.TXT", web::problemText, sizeof web::problemText);
    return web::problemText;
}

// The key code of a KEYS.TXT key name in the name buffer, or 0xFFFFFFFF for none.
WEB_EXPORT("keyForName") uint32_t keyForName(uint32_t length) {
    uint16_t key = 0;
    if (length >= sizeof web::nameBuffer ||
        !scenario::keyForName(web::nameBuffer, static_cast<uint8_t>(length), key))
        return 0xFFFFFFFF;
    return key;
}
