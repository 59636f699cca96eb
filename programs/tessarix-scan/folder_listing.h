// A games folder as data: what the walk over the disk found, handed to the draft logic,
// which needs no file system and so could run anywhere a listing can be made.
#pragma once
#include <string>
#include <vector>

struct FolderListing {
    std::string name;                    // as the PC lists it (bytes, not always UTF-8)
    std::string longName;                // the name before --rename gave it a DOS name, or empty
    std::vector<std::string> files;      // the regular files in it
    std::vector<FolderListing> folders;  // its subfolders, listed down to kListingDepth
    std::string unreadable;              // why it could not be listed, or empty
};

// Folders below the games folder that are listed: a publisher's folder, its games, and
// one level inside them.
inline constexpr int kListingDepth = 3;
