// KEYS.TXT: the scripted keys, and how a run hands them out one per key wait.
#pragma once
#include <stdint.h>

#include "platform/key_codes.h"
#include "platform/scenario/control_problem.h"

namespace scenario {

inline constexpr uint16_t kMaxScriptedKeys = 4096;
// Every key wait after the script's end gets Esc, and the run counts as EXHAUSTED.
inline constexpr uint16_t kKeyAfterScript = kKeyEsc;
// A program still waiting for keys after this many Esc past the script's end is stuck:
// the next key wait stops it, before its dump, with kRunawayExitCode. A run must never
// hang the whole DOSBox boot.
inline constexpr uint32_t kEscKeysPastScript = 32;
inline constexpr uint8_t kRunawayExitCode = 255;

struct KeyScript {
    uint16_t keys[kMaxScriptedKeys];
    uint16_t count;
};

// Words separated by blanks and line ends, each a 4-digit hex key code or a key name
// (key_names.h). Adds the keys to `script`; false at the first bad word, with `problem`.
bool readKeyScript(ControlLexer& lexer, KeyScript& script, ControlProblem& problem);

// How far a run has got through its script.
struct KeyRun {
    uint32_t served;      // every key wait, the Esc ones after the script too
    uint32_t nextIndex;   // the script's next key
    uint32_t pastScript;  // the Esc handed out after the script's end
    bool exhausted;

    bool stuck() const { return pastScript >= kEscKeysPastScript; }
    // The key for this wait.
    uint16_t next(const uint16_t* keys, uint32_t count) {
        ++served;
        if (nextIndex < count) return keys[nextIndex++];
        exhausted = true;
        ++pastScript;
        return kKeyAfterScript;
    }
};

}  // namespace scenario
