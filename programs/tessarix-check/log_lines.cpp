/*
 * Cuts the log's bytes at each CR LF and takes every line apart into number and message, using the
 * labels and separator of the log's own format.
 */
#include "programs/tessarix-check/log_lines.h"

#include <string_view>

#include "diag/log_format.h"

namespace {

std::string_view asText(CountedString counted) {
    return {reinterpret_cast<const char*>(countedText(counted)), countedLength(counted)};
}

// The log's own labels, so that the check reads what the log writes.
constexpr std::string_view kHeader = kLogHeaderText;
// Not constexpr, because asText needs a reinterpret_cast, which a constant expression may not
// contain.
const std::string_view kLine = asText(kLineLabel);
const std::string_view kFile = asText(kFileLabel);
constexpr std::string_view kSeparator = kLogSeparator;

// "  Zeile 12: text" gives 12 and "text"; the leading blanks only align the labels.
LogLine parseLine(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.starts_with(kFile) && line.substr(kFile.size()).starts_with(kSeparator))
        return {0, std::string(line.substr(kFile.size() + kSeparator.size()))};
    if (line.starts_with(kLine)) {
        size_t end = kLine.size();
        uint32_t number = 0;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            number = number * 10 + uint32_t(line[end++] - '0');
        // At least one digit and the separator are required, otherwise the line falls through and
        // is kept whole with number 0.
        if (end > kLine.size() && line.substr(end).starts_with(kSeparator))
            return {number, std::string(line.substr(end + kSeparator.size()))};
    }
    return {0, std::string(line)};  // not the loader's shape; shown whole rather than lost
}

}  // namespace

std::vector<LogLine> logLines(const std::vector<uint8_t>& log) {
    std::string_view text(reinterpret_cast<const char*>(log.data()), log.size());
    if (text.starts_with(kHeader)) text.remove_prefix(kHeader.size());
    std::vector<LogLine> lines;
    while (!text.empty()) {
        size_t end = text.find("\r\n");
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(parseLine(text.substr(0, end)));
        // Without a final CR LF, end is the size of the rest and nothing follows to skip;
        // otherwise the two bytes go too, so each round shortens the text.
        text.remove_prefix(end == text.size() ? end : end + 2);
    }
    return lines;
}
