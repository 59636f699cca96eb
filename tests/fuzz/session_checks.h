// What must hold between any two keys of a session, and when it ends.
#pragma once
#include <stdint.h>

#include <filesystem>
#include <string>

#include "app/key_dispatch.h"
#include "app/main_loop.h"
#include "app/program.h"
#include "app/read_key.h"
#include "app/startup.h"
#include "app/status_slot.h"
#include "platform/host/host_machine.h"

struct SessionWatch {
    std::string initialIni;                     // TESSARIX.INI as the session found it
    MarkerLevel loadedLevels[kMaxEntries + 1];  // the marks as loaded
    bool seenFirstKeyWait;
    host::ScreenDump firstScreen;  // frame and key bar as first drawn
    bool mayFail;                  // a fault was injected or the INI is read-only
    // A Space on a title that must be saved before the next key wait.
    bool saveDue;
    EntryNumber markedEntry;
    MarkerLevel levelBefore;
};

// At a key wait: no write of 0 bytes was issued, no handle was forgotten, the INI (or
// TESSARIX.TMP while a rename is pending) is the loaded text with the current marks, or
// still the file the session began with, and unless the info box is up, the screen holds
// the frame and the key bar.
void checkBetweenKeys(const Program& program, SessionWatch& watch, bool infoBoxShown);
// Before `key` goes to the menu: a Space on a title, when nothing may fail and the new
// text fits the INI's 32 KB, must leave exactly the text with the new mark on disk, which
// the next check (between keys or at the end) holds the save to.
void noteKey(const Program& program, SessionWatch& watch, uint16_t key, bool infoBoxShown);
// The session ended with `exitCode`: 0, 1 or 2, and 0 only with a _RUN.BAT that exists
// and was closed. Needs the host's recording of file calls switched on.
void checkSessionEnd(const Program& program, SessionWatch& watch, int exitCode);

// Reports the broken promise and aborts, back in `directory` so that libFuzzer leaves the
// input there.
[[noreturn]] void sessionFailure(const char* what);
void leaveSessionOnFailure(const std::filesystem::path& directory);
