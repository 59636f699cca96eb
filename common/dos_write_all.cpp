/*
 * Makes one dosWrite call, reading its byte count only after success.
 */
#include "common/dos_write_all.h"

bool dosWriteAll(FileHandle file, const uint8_t* bytes, uint16_t count) {
    if (count == 0) return true;
    uint16_t written;
    return dosWrite(file, bytes, count, written) && written == count;
}
