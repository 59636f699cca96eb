// Writing the screen dumps straight from text memory to SCREENS.BIN.
#include "screen_dumps.h"
#include "dos_services.h"
#include "platform/platform.h"

namespace {
// The handle created by the first append stays open until close, so successive screens follow one
// another in the file.
constexpr uint16_t kTextSegment = 0xB800;
constexpr uint16_t kScreenBytes = kTextRows * kTextColumns * 2;
}  // namespace

void ScreenDumps::append(const char* fileName) {
    if (!open_) {
        if (!dosCreateFile(fileName, handle_)) {
            failed_ = true;
            return;
        }
        open_ = true;
    }
    uint16_t written = 0;
    // On a full disk DOS reports success with a short count, so the count is checked too.
    if (!dosWriteFar(handle_, kTextSegment, 0, kScreenBytes, written) || written != kScreenBytes)
        failed_ = true;
}

void ScreenDumps::close() {
    if (open_) dosCloseFile(handle_);
    open_ = false;
}
