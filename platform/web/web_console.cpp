// DOS console, process and interrupt services on the web, the key wait, and the
// program's handlers.
#include "platform/web/web_machine.h"

// The page ends the run: it throws, which leaves the module's frames behind for good.
WEB_IMPORT("programEnded") void programEnded(uint32_t exitCode);
// The page suspends the module until a key comes (the module is built to unwind and
// resume at this call) and then gives that key.
WEB_IMPORT("waitForKey") uint32_t waitForKey();

void dosPrint(const char* dollarTerminated) {
    for (const char* p = dollarTerminated; *p != '$'; ++p) web::teletype(static_cast<uint8_t>(*p));
}

void dosExit(uint8_t exitCode) {
    programEnded(exitCode);
    __builtin_trap();
}

uint16_t biosReadKey() { return static_cast<uint16_t>(waitForKey()); }

FarAddress dosGetVector(uint8_t interrupt) { return web::console().vectors[interrupt]; }
void dosSetVector(uint8_t interrupt, FarAddress handler) { web::console().vectors[interrupt] = handler; }

bool dosGetBreakCheck() { return web::console().breakCheck; }
void dosSetBreakCheck(bool on) { web::console().breakCheck = on; }

FarAddress ctrlCHandler() { return web::kCtrlCHandler; }
FarAddress criticalErrorHandler() { return web::kCriticalErrorHandler; }
FarAddress ctrlBreakHandler() { return web::kCtrlBreakHandler; }

// Only the program's own handler clears the flag; the BIOS's default one just returns.
void invokeCtrlBreak() {
    web::Console& c = web::console();
    if (c.vectors[0x1B] == web::kCtrlBreakHandler) c.biosBreakByte &= 0x7F;
}
