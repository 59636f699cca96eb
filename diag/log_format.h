// The shape of TESSARIX.LOG's lines, for the log and for the PC tools that read it back:
// the header, then per problem a right-aligned label, the separator and the message.
#pragma once

#include "common/counted_string.h"

inline constexpr char kLogHeaderText[] = "TESSARIX.INI - DIAGNOSE\r\n\r\n";
inline constexpr CountedLiteral kLineLabel{"Zeile "};  // followed by the line number
inline constexpr CountedLiteral kFileLabel{"Datei"};   // a problem of the whole file
inline constexpr char kLogSeparator[] = ": ";
