// DOS console, process and interrupt services on the host, and the program's handlers.
#include "platform/host/host_machine.h"
#include "platform/host/host_video.h"
#include "platform/platform.h"

void dosPrint(const char* dollarTerminated) {
    for (const char* p = dollarTerminated; *p != '$'; ++p) {
        host::machine().consoleOutput += *p;
        host::teletype(static_cast<uint8_t>(*p));
    }
}

void dosExit(uint8_t exitCode) { throw host::ProgramExit{exitCode}; }

FarAddress dosGetVector(uint8_t interrupt) { return host::machine().vectors[interrupt]; }
void dosSetVector(uint8_t interrupt, FarAddress handler) { host::machine().vectors[interrupt] = handler; }

bool dosGetBreakCheck() { return host::machine().breakCheck; }
void dosSetBreakCheck(bool on) { host::machine().breakCheck = on; }

FarAddress ctrlCHandler() { return host::kHostCtrlCHandler; }
FarAddress criticalErrorHandler() { return host::kHostCriticalErrorHandler; }
FarAddress ctrlBreakHandler() { return host::kHostCtrlBreakHandler; }

// Only the program's own handler clears the flag; the BIOS's default one just returns.
void invokeCtrlBreak() {
    host::HostMachine& m = host::machine();
    ++m.ctrlBreakInvocations;
    if (m.vectors[0x1B] == host::kHostCtrlBreakHandler) m.biosBreakByte &= 0x7F;
}
