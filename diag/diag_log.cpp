// TESSARIX.LOG: one right-aligned line per distinct problem and INI line, written as it
// is reported, so the log holds what was found even if the program dies later.
#include "diag/diag_log.h"

#include "common/dos_write_all.h"
#include "common/file_names.h"
#include "common/format_decimal.h"
#include "diag/log_format.h"

namespace {

constexpr uint16_t kHeaderLength = sizeof(kLogHeaderText) - 1;
// Spaces, "Zeile 65535", ": ", a 255-byte message and CR LF.
constexpr uint16_t kMaxLogLine = 11 + 2 + 255 + 2;

void disableLog(DiagLog& log) {
    dosClose(log.logHandle);
    log.logOpen = false;
    log.logDisabled = true;
}

bool createLog(DiagLog& log) {
    if (!dosCreate(kLogFileName, log.logHandle)) {
        log.logDisabled = true;
        return false;
    }
    log.logOpen = true;
    if (!dosWriteAll(log.logHandle, reinterpret_cast<const uint8_t*>(kLogHeaderText), kHeaderLength)) {
        disableLog(log);  // the file stays with whatever part of the header reached it
        return false;
    }
    return true;
}

bool alreadyReported(DiagLog& log, uint16_t lineNumber, CountedString message) {
    if (lineNumber != log.dedupeLine) {
        log.dedupeLine = lineNumber;
        log.dedupeCount = 0;
    }
    for (uint8_t i = 0; i < log.dedupeCount; ++i)
        if (log.dedupeList[i] == message) return true;
    // Past the capacity a message is no longer remembered, but still reported.
    if (log.dedupeCount < kDedupeCapacity) log.dedupeList[log.dedupeCount++] = message;
    return false;
}

uint8_t* appendCounted(uint8_t* out, CountedString text) {
    const uint8_t* bytes = countedText(text);
    for (uint8_t n = countedLength(text); n != 0; --n) *out++ = *bytes++;
    return out;
}

uint16_t buildLogLine(const DiagLog& log, CountedString message, uint8_t* line) {
    const uint16_t number = log.lineNumber;
    const CountedString label = number == 0 ? kFileLabel.get() : kLineLabel.get();
    uint8_t labelLength = countedLength(label);
    if (number != 0) labelLength = uint8_t(labelLength + decimalDigits(number));
    uint8_t* out = line;
    for (uint8_t pad = labelLength; pad < log.lineNumberWidth + 6; ++pad) *out++ = ' ';
    out = appendCounted(out, label);
    if (number != 0) out += formatDecimal(number, out);
    *out++ = kLogSeparator[0];
    *out++ = kLogSeparator[1];
    out = appendCounted(out, message);
    *out++ = '\r';
    *out++ = '\n';
    return uint16_t(out - line);
}

}  // namespace

void logDiagnostic(DiagLog& log, CountedString message) {
    if (alreadyReported(log, log.lineNumber, message)) return;
    ++log.diagnosticCount;
    if (log.logDisabled) return;
    if (!log.logOpen && !createLog(log)) return;
    uint8_t line[kMaxLogLine];
    const uint16_t length = buildLogLine(log, message, line);
    if (!dosWriteAll(log.logHandle, line, length)) disableLog(log);
}

void logFlagMessages(DiagLog& log, uint8_t flags, const CountedString* messages) {
    for (uint8_t bit = 0; flags != 0; ++bit, flags = uint8_t(flags >> 1))
        if (flags & 1) logDiagnostic(log, messages[bit]);
}

void finishLog(DiagLog& log) {
    if (log.diagnosticCount == 0) {
        log.iniStatus = Clean;
        dosDelete(kLogFileName);  // a log left by an earlier start; none was made in this one
        return;
    }
    if (log.logOpen) {
        dosClose(log.logHandle);
        log.logOpen = false;
    }
}
