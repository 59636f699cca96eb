// The walk over the disk: a games folder read into a FolderListing, and the renames of
// --rename carried out on the disk and in the listing.
#pragma once
#include <string>

#include "programs/tessarix-scan/folder_listing.h"
#include "programs/tessarix-scan/game_folders.h"

// False, with the reason in `error`, when `path` cannot be read as a folder.
bool readListing(const std::string& path, FolderListing& root, std::string& error);

// Renames the folder on the disk, never over an existing name, and in the listing.
bool renameFolder(const std::string& rootPath, FolderListing& root, const Rename& rename, std::string& error);
