// tessarix-scan FOLDER [OUTFILE] [--force]: drafts a TESSARIX.INI from a folder of DOS
// games, one section per game folder, on standard output or into OUTFILE. FOLDER stands
// for the root of the DOS drive, so each title changes into \<game folder>. What does
// not go into the draft, and what needs a hand, is said on standard error.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "programs/tessarix-scan/catalog_draft.h"
#include "programs/tessarix-scan/game_folders.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

int usage() {
    fprintf(stderr, "usage: tessarix-scan FOLDER [OUTFILE] [--force]\n");
    return kUsage;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A catalogue the user may have worked on is never replaced unasked.
int writeCatalog(const char* path, const std::string& text, bool force) {
    if (path == nullptr) return writeAll(STDOUT_FILENO, text) ? 0 : kFailed;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (force ? O_TRUNC : O_EXCL);
    const int fd = ::open(path, flags, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            fprintf(stderr, "tessarix-scan: %s exists; --force writes over it\n", path);
        else
            fprintf(stderr, "tessarix-scan: cannot create %s: %s\n", path, strerror(errno));
        return kFailed;
    }
    const bool written = writeAll(fd, text);
    if (::close(fd) != 0 || !written) {
        fprintf(stderr, "tessarix-scan: cannot write %s: %s\n", path, strerror(errno));
        return kFailed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool force = false;
    std::vector<const char*> paths;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--force") == 0)
            force = true;
        else if (argv[i][0] == '-' && argv[i][1] != '\0')
            return usage();
        else
            paths.push_back(argv[i]);
    }
    if (paths.empty() || paths.size() > 2) return usage();

    FolderScan scan;
    std::string error;
    if (!scanGamesFolder(paths[0], scan, error)) {
        fprintf(stderr, "tessarix-scan: cannot read %s: %s\n", paths[0], error.c_str());
        return kFailed;
    }
    const Draft draft = draftCatalog(scan.folders);
    for (const LeftOut& folder : scan.leftOut)
        fprintf(stderr, "tessarix-scan: left out %s: %s\n", folder.folder.c_str(), folder.why.c_str());
    for (const LeftOut& folder : draft.leftOut)
        fprintf(stderr, "tessarix-scan: left out %s: %s\n", folder.folder.c_str(), folder.why.c_str());
    for (const LeftOut& folder : draft.toCheck)
        fprintf(stderr, "tessarix-scan: to check %s: %s\n", folder.folder.c_str(), folder.why.c_str());
    return writeCatalog(paths.size() == 2 ? paths[1] : nullptr, draft.text, force);
}
