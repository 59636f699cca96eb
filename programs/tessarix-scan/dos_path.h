// --dos-path: where the games folder is on the DOS side, read from its text.
#pragma once
#include <string>

#include "programs/tessarix-scan/catalog_draft.h"

// "D:\GAMES" or "D:": a drive letter and a path of DOS names, in any case. False when
// `text` is none.
bool readDosPath(const std::string& text, DosPlace& place);
