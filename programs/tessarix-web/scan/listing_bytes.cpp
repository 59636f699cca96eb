#include "programs/tessarix-web/scan/listing_bytes.h"

#include <vector>

bool readListingBytes(const uint8_t* bytes, size_t size, FolderListing& root, std::string& why) {
    // The folders open at this point, the root first. A folder's subfolders change only
    // while it is the innermost, so the pointers to the outer ones stay valid.
    std::vector<FolderListing*> open{&root};
    size_t at = 0;
    while (at < size) {
        const uint8_t tag = bytes[at++];
        if (tag == 'E') {
            if (open.size() == 1) {
                why = "a folder ends that never began";
                return false;
            }
            open.pop_back();
            continue;
        }
        if (tag != 'F' && tag != 'D') {
            why = "an entry that is neither a file nor a folder";
            return false;
        }
        const size_t start = at;
        while (at < size && bytes[at] != 0) ++at;
        if (at == size || at == start) {
            why = at == size ? "a name without its end" : "an empty name";
            return false;
        }
        std::string name(reinterpret_cast<const char*>(bytes + start), at - start);
        ++at;
        FolderListing& folder = *open.back();
        if (tag == 'F') {
            folder.files.push_back(std::move(name));
        } else {
            folder.folders.push_back(FolderListing{std::move(name), {}, {}, {}, {}});
            open.push_back(&folder.folders.back());
        }
    }
    if (open.size() != 1) {
        why = "a folder without its end";
        return false;
    }
    return true;
}
