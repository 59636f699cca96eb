// tessarix-check [FILE]: loads a catalogue exactly as the menu does and prints what the
// menu would write to TESSARIX.LOG, in the FILE:LINE: form that editors jump to, then a
// summary. Exit code 0 when the menu would show a green indicator, 1 for problems, 2
// when the only remark is duplicate names. Writes no file.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

#include "catalog/catalog.h"
#include "common/file_names.h"
#include "platform/memory/memory_dos.h"
#include "programs/tessarix-check/log_lines.h"
#include "programs/tessarix-check/menu_load.h"

namespace {

constexpr int kGreen = 0;
constexpr int kProblems = 1;
constexpr int kDuplicatesOnly = 2;

// Reads what the menu's one read call would get, and the size seeking would report.
// False when the file cannot be opened at all; a failing read is left to the loader,
// which reports it as the menu does.
bool readIni(const char* path, MemoryDos& dos, std::string& why) {
    struct stat info;
    if (::stat(path, &info) != 0) {
        why = strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        why = "is a folder";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = strerror(errno);
        return false;
    }
    dos.iniName = kIniFileName;
    dos.logName = kLogFileName;
    dos.iniOpens = true;
    dos.iniSize = info.st_size > 0xFFFFFFFF ? 0xFFFFFFFF : uint32_t(info.st_size);
    dos.ini.resize(kIniBufferSize);
    file.read(reinterpret_cast<char*>(dos.ini.data()), kIniBufferSize);
    dos.iniReads = !file.bad();
    dos.ini.resize(size_t(file.gcount()));
    return true;
}

std::string counted(unsigned n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        fprintf(stderr, "usage: tessarix-check [FILE]   (FILE defaults to TESSARIX.INI)\n");
        return kProblems;
    }
    const char* path = argc == 2 ? argv[1] : "TESSARIX.INI";

    std::string why;
    if (!readIni(path, memoryDos(), why)) {
        fprintf(stderr, "tessarix-check: cannot open %s: %s\n", path, why.c_str());
        return kProblems;
    }
    auto load = std::make_unique<MenuLoad>();
    loadAsTheMenuDoes(*load);

    unsigned problems = 0;
    for (const LogLine& line : logLines(memoryDos().log)) {
        if (line.lineNumber == 0)
            printf("%s: %s\n", path, line.message.c_str());
        else
            printf("%s:%u: %s\n", path, line.lineNumber, line.message.c_str());
        ++problems;
    }
    if (load->loaded && load->titleCount == 0) {
        printf("%s: no titles, the menu would not start\n", path);
        ++problems;
    }
    const bool duplicates = load->catalog.duplicateNames;
    printf("%s, %s, %s, %s, %s\n", counted(load->titleCount, "title", "titles").c_str(),
           counted(load->groupCount, "group", "groups").c_str(),
           counted(load->catalog.genreCount, "genre", "genres").c_str(),
           counted(problems, "problem", "problems").c_str(),
           duplicates ? "duplicate names" : "no duplicate names");

    if (problems != 0 || load->log.iniStatus == Problems) return kProblems;
    return load->log.iniStatus == CleanWithDuplicates ? kDuplicatesOnly : kGreen;
}
