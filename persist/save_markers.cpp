// Saving marks: a complete new INI goes to TESSARIX.TMP, then replaces TESSARIX.INI.
// The INI is never edited in place, so an interruption leaves either file whole.
#include "persist/save_markers.h"

#include "common/file_names.h"
#include "persist/marked_copy.h"

namespace {

constexpr StatusLiteral kSaveFailed{StatusFailure,
                                    "Speichern fehlgeschlagen - Markierung nicht \x81"
                                    "bernommen!"};
constexpr StatusLiteral kRenameFailed{StatusFailure,
                                      "Umbenennen fehlgeschlagen - Daten liegen in TESSARIX.TMP!"};
constexpr StatusLiteral kTooLarge{StatusFailure,
                                  "INI gr\x94\xE1"
                                  "er als 32 KB - Marker werden nicht gespeichert!"};

// A file that is already gone counts as deleted or renamed.
bool doneOrNotFound(DosError error) { return error == 0 || error == kDosFileNotFound; }

SaveOutcome refuse(StatusMessage message) { return {false, message}; }

// Writes and closes TESSARIX.TMP. Returns kNoStatus when it holds the whole new INI, with
// its length in `bytesWritten`; otherwise it has been deleted and the result is the
// message to show.
StatusMessage writeTmpFile(const Catalog& catalog, uint16_t& bytesWritten) {
    StatusMessage problem = kSaveFailed;
    FileHandle file;
    if (dosCreate(kTmpFileName, file)) {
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

// A disk may take writes without storing them: DOSBox on a full host disk reports every
// write and the close as done. Only a TMP of the full length may replace the catalogue,
// and its length is read back from the disk, not from what the writes answered.
bool tmpHasLength(uint16_t bytesWritten) {
    FileHandle file;
    if (!dosOpenRead(kTmpFileName, file)) return false;
    uint32_t size;
    const bool sized = dosSeekEnd(file, size);
    return dosClose(file) && sized && size == bytesWritten;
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
    uint16_t bytesWritten;
    const StatusMessage problem = writeTmpFile(catalog, bytesWritten);
    if (isPending(problem)) return refuse(problem);
    // A write-behind cache may put the delete on disk before the new file's data; only
    // what has reached the disk may replace the old catalogue. The flush comes after the
    // close, which is when DOS gives the cache the file's length for its directory entry.
    dosFlushDisk();
    if (!tmpHasLength(bytesWritten) || !doneOrNotFound(dosDelete(kIniFileName))) {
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
