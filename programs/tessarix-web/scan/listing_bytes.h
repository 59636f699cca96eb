// A games folder as the page hands it over: the listing it made from the folder the
// browser gave it, as bytes. In order, each folder's entries: 'F' name NUL, a file;
// 'D' name NUL, a subfolder, whose entries follow up to its 'E'. The root's entries
// come first, without a 'D' of their own; names are as the browser gave them, in UTF-8.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "programs/tessarix-scan/folder_listing.h"

// False, with the reason, when `bytes` is no such listing.
bool readListingBytes(const uint8_t* bytes, size_t size, FolderListing& root, std::string& why);
