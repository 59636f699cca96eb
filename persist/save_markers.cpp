// Saving marks: a complete new INI goes to TESSARIX.TMP, then replaces TESSARIX.INI.
// The INI is never edited in place, so an interruption leaves either file whole.
#include "persist/save_markers.h"

#include "common/file_names.h"
#include "persist/marked_copy.h"

namespace {

constexpr StatusLiteral kSaveFailed{StatusFailure, "Speichern fehlgeschlagen - Markierung nicht \x81" "bernommen!"};
constexpr StatusLiteral kRenameFailed{StatusFailure, "Umbenennen fehlgeschlagen - Daten liegen in TESSARIX.TMP!"};
constexpr StatusLiteral kTooLarge{StatusFailure, "INI gr\x94\xE1" "er als 32 KB - Marker werden nicht gespeichert!"};

// A file that is already gone counts as deleted or renamed.
bool doneOrNotFound(DosError error) { return error == 0 || error == kDosFileNotFound; }

SaveOutcome refuse(StatusMessage message) { return {false, message}; }

// Writes and closes TESSARIX.TMP. Returns kNoStatus when it holds the whole new INI;
// otherwise it has been deleted and the result is the message to show.
StatusMessage writeTmpFile(const Catalog& catalog) {
    StatusMessage problem = kSaveFailed;
    FileHandle file;
    if (dosCreate(kTmpFileName, file)) {
        uint16_t bytesWritten;
        const bool copied = writeMarkedCopy(catalog, file, bytesWritten);
        if (dosClose(file) && copied) {
            // A longer file could not be loaded whole at the next start.
            if (bytesWritten <= kIniBufferSize) return kNoStatus;
            problem = kTooLarge;
        }
    }
    dosDelete(kTmpFileName);
    return problem;
}

}  // namespace

DosError recoverPendingSave() { return dosRename(kTmpFileName, kIniFileName); }

SaveOutcome saveMarkers(Catalog& catalog) {
    // The tail that was not loaded would be lost.
    if (catalog.iniTooLarge) return refuse(kTooLarge);
    if (catalog.renamePending) {
        if (!doneOrNotFound(recoverPendingSave())) return refuse(kRenameFailed);
        catalog.renamePending = false;
    }
    const StatusMessage problem = writeTmpFile(catalog);
    if (isPending(problem)) return refuse(problem);
    // A write-behind cache may put the delete on disk before the new file's data; only
    // what has reached the disk may replace the old catalogue.
    dosFlushDisk();
    if (!doneOrNotFound(dosDelete(kIniFileName))) {
        dosDelete(kTmpFileName);
        return refuse(kSaveFailed);
    }
    // The rename must not reach the disk before the delete does.
    dosFlushDisk();
    if (recoverPendingSave() != 0) {
        // The new content is safe in TESSARIX.TMP, so the change stands.
        catalog.renamePending = true;
        return {true, kRenameFailed};
    }
    return {true, kNoStatus};
}
