// Regenerates the INI from the loaded text: only the marks after the header brackets change.
#include "persist/marked_copy.h"

#include "common/dos_write_all.h"

namespace {

// The marks of one entry are written from here, so no buffer is needed.
constexpr uint8_t kMarks[kMaxMarks] = {'!', '!', '!'};

struct PieceWriter {
    FileHandle file;
    uint16_t& bytesWritten;
};

// Counts the bytes before writing them, so that a failed write is counted too.
bool writePiece(PieceWriter& out, const uint8_t* bytes, uint16_t count) {
    out.bytesWritten += count;
    return dosWriteAll(out.file, bytes, count);
}

}  // namespace

bool writeMarkedCopy(const Catalog& catalog, FileHandle file, uint16_t& bytesWritten) {
    const uint8_t* const text = catalog.iniBuffer;
    PieceWriter out{file, bytesWritten};
    bytesWritten = 0;
    uint16_t copied = 0;  // everything before this offset has been written
    for (EntryNumber e = 1; e <= catalog.entryCount; ++e) {
        // Only marks, blanks and the line end stand between the bracket and bodyStart.
        uint16_t headerEnd = catalog.entries[e].bodyStart;
        do {
            if (headerEnd == 0) return false;
        } while (text[--headerEnd] != ']');
        ++headerEnd;
        if (headerEnd <= copied) return false;
        if (!writePiece(out, text + copied, uint16_t(headerEnd - copied))) return false;
        copied = headerEnd;
        while (copied < catalog.textEnd && text[copied] == '!') ++copied;
        if (!writePiece(out, kMarks, catalog.markerLevels[e])) return false;
    }
    return writePiece(out, text + copied, uint16_t(catalog.storedEnd - copied));
}
