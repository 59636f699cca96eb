/*
 * Connects the listing with the real disk: it reads a folder tree into FolderListing and carries
 * out single renames. A rename is done on disk first and entered in the listing only when that
 * worked, so after a failure the listing keeps the old name. Failures come back as text for the
 * user.
 */
#include "programs/tessarix-scan/listing_walk.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void listFolder(const fs::path& path, FolderListing& folder, int depth) {
    std::error_code error;
    fs::directory_iterator entries(path, error);
    if (error) {
        folder.unreadable = error.message();
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            FolderListing subfolder{name, {}, {}, {}, {}};
            // The root is depth 0, so folders at levels 1 to 3 are read and those at level 4 keep
            // only their name. The limit also ends a walk through links that lead back up, since
            // is_directory follows links.
            if (depth < kListingDepth) listFolder(entry.path(), subfolder, depth + 1);
            folder.folders.push_back(std::move(subfolder));
        } else if (entry.is_regular_file(error)) {
            folder.files.push_back(name);
        }
    }
}

// The pointer leads into the listing's own vectors and holds only until one of them changes.
FolderListing* findFolder(FolderListing& root, const Rename& rename) {
    FolderListing* at = &root;
    for (const std::string& part : rename.parent) {
        FolderListing* next = nullptr;
        for (FolderListing& folder : at->folders)
            if (folder.name == part) next = &folder;
        if (next == nullptr) return nullptr;
        at = next;
    }
    for (FolderListing& folder : at->folders)
        if (folder.name == rename.from) return &folder;
    return nullptr;
}

// rename() replaces an empty folder of the new name; renameat2 can refuse to.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL and ENOSYS say that the file system or the kernel lacks this kind of rename; any
    // other error is a real refusal.
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat info;
    // lstat also finds a link whose target is gone, which stat would report as a free name.
    if (::lstat(to.c_str(), &info) == 0) {
        // renameFolder builds its message from errno, so the refusal has to set it.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool readListing(const std::string& path, FolderListing& root, std::string& error) {
    std::error_code code;
    if (!fs::is_directory(path, code)) {
        error = code ? code.message() : "not a folder";
        return false;
    }
    listFolder(path, root, 0);
    // Only an unreadable root fails the call; a subfolder keeps its reason in its own entry.
    if (!root.unreadable.empty()) {
        error = root.unreadable;
        return false;
    }
    return true;
}

bool renameFolder(const std::string& rootPath, FolderListing& root, const Rename& rename,
                  std::string& error) {
    FolderListing* folder = findFolder(root, rename);
    if (folder == nullptr) {
        error = "no longer listed";
        return false;
    }
    fs::path parent(rootPath);
    for (const std::string& part : rename.parent) parent /= part;
    if (!renameNoReplace((parent / rename.from).string(), (parent / rename.to).string())) {
        error = strerror(errno);
        return false;
    }
    // Only the first rename stores the old name, so a second one cannot replace the readable name
    // that titles are made from.
    if (folder->longName.empty()) folder->longName = folder->name;
    folder->name = rename.to;
    return true;
}
