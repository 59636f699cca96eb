// Reading and writing the catalogue's file so that none is ever lost: a complete new file
// or none.
#pragma once
#include <string>

// Writes `text` to a new file beside `path` and renames it over `path` only after every
// byte is written and the file is closed. With `backup`, a file already at `path` is
// first kept as `path`.BAK. On failure `path` is untouched and `error` says why.
bool replaceFile(const std::string& path, const std::string& text, bool backup, std::string& error);

// Writes `text` to standard output; false when a byte does not get there.
bool writeStandardOutput(const std::string& text);

// The whole file at `path`; false when it cannot be opened or read.
bool readWhole(const std::string& path, std::string& bytes);
