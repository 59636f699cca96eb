// BIOS keyboard on the host: each key wait records the screen, then hands out a key.
#include "platform/host/host_machine.h"
#include "platform/platform.h"

uint16_t biosReadKey() {
    host::HostMachine& m = host::machine();
    if (!m.keySource && m.keysPastScript >= host::kMaxKeysAfterScript)
        throw host::RunawayProgram{m.keysServed};
    if (m.recordDumps) m.keyWaitDumps.push_back(m.screen);
    ++m.keysServed;
    if (m.keySource) return m.keySource();
    if (m.nextKey < m.scriptedKeys.size()) return m.scriptedKeys[m.nextKey++];
    m.keysExhausted = true;
    ++m.keysPastScript;
    return host::kEscKey;
}
