// BIOS keyboard on the host: each key wait records the screen, then hands out a key.
#include "platform/host/host_machine.h"
#include "platform/platform.h"

uint16_t biosReadKey() {
    host::HostMachine& m = host::machine();
    if (!m.keySource && m.keyRun.stuck()) throw host::RunawayProgram{m.keyRun.served};
    if (m.recordDumps) m.keyWaitDumps.push_back(m.screen);
    if (m.keySource) {
        ++m.keyRun.served;
        return m.keySource();
    }
    return m.keyRun.next(m.scriptedKeys.data(), static_cast<uint32_t>(m.scriptedKeys.size()));
}
