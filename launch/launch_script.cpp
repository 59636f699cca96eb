// Launch script: the title's command lines, each ended by CR LF, become _RUN.BAT.
#include "launch/launch_script.h"

#include "catalog/ini_lines.h"
#include "common/dos_write_all.h"
#include "common/file_names.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t kCrLf[] = {0x0D, 0x0A};

// Blank lines, comments and REM lines are passed over; each command goes out straight from
// the INI text as it stands, so UTF-8 and blanks reach the batch file unchanged.
// `at` is a body, never empty.
bool writeCommands(FileHandle file, const uint8_t* text, TextRange at) {
    do {
        const CommandLine line = isCommandLine(text, at);
        const SplitLine split = splitLine(text, line.start);
        at = split.next;
        if (!line.isCommand) continue;
        // The text, then CR LF.
        const uint8_t* bytes = text + line.start.pos;
        uint16_t count = split.length;
        for (uint8_t part = 0; part < 2; ++part) {
            if (!dosWriteAll(file, bytes, count)) return false;
            bytes = kCrLf;
            count = 2;
        }
    } while (at.left != 0);
    return true;
}

}  // namespace

LaunchOutcome writeLaunchScript(const Catalog& catalog, const CatalogEntry& entry) {
    if (entry.bodyLength == 0) return LaunchNothing;
    FileHandle file;
    if (dosCreate(kLaunchFileName, file)) {
        const bool written =
            writeCommands(file, catalog.iniBuffer, TextRange{entry.bodyStart, entry.bodyLength});
        // A failed close may leave the last bytes or the directory entry off the disk,
        // and the batch loop would run a cut script.
        const bool closed = dosClose(file);
        if (written && closed) return LaunchWritten;
        dosDelete(kLaunchFileName);  // no half-written script is left behind
    }
    return LaunchFailed;
}
