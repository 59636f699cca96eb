#include "programs/tessarix-scan/game_folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "programs/tessarix-scan/start_program.h"

namespace fs = std::filesystem;

namespace {

// RFC 3629 well-formed: the INI must stay UTF-8, and a name that is not cannot be
// written into it as it is.
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        size_t more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;   // cut short by the end of the name
        for (size_t k = 1; k <= more; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
        }
        i += more + 1;
    }
    return true;
}

bool hasControlCharacter(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

std::string capitals(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    return result;
}

bool byName(const std::string& a, const std::string& b) {
    const std::string ca = capitals(a), cb = capitals(b);
    return ca != cb ? ca < cb : a < b;
}

// Why a subfolder is no game folder, or an empty text when it is one.
std::string readGameFolder(const fs::path& path, GameFolder& folder) {
    if (folder.name.starts_with(".")) return "hidden folder";
    if (!isUtf8(folder.name)) return "its name is not UTF-8";
    if (hasControlCharacter(folder.name)) return "its name holds control characters";
    std::error_code error;
    fs::directory_iterator files(path, error);
    if (error) return "cannot be read: " + error.message();
    for (const fs::directory_entry& file : files) {
        const std::string name = file.path().filename().string();
        if (!file.is_regular_file(error)) continue;
        if (capitals(name) == "TESSARIX.COM") return "the menu's own folder";
        if (isProgramFile(name)) folder.programs.push_back(name);
    }
    if (folder.programs.empty()) return "no .BAT, .COM or .EXE in it";
    std::sort(folder.programs.begin(), folder.programs.end(), byName);
    return {};
}

}  // namespace

bool scanGamesFolder(const std::string& path, FolderScan& scan, std::string& error) {
    std::error_code code;
    fs::directory_iterator entries(path, code);
    if (code) {
        error = code.message();
        return false;
    }
    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& entry : entries)
        if (entry.is_directory(code)) subfolders.push_back(entry.path());
    std::sort(subfolders.begin(), subfolders.end(), [](const fs::path& a, const fs::path& b) {
        return byName(a.filename().string(), b.filename().string());
    });
    for (const fs::path& subfolder : subfolders) {
        GameFolder folder{subfolder.filename().string(), {}};
        const std::string why = readGameFolder(subfolder, folder);
        if (why.empty())
            scan.folders.push_back(std::move(folder));
        else
            scan.leftOut.push_back({folder.name, why});
    }
    return true;
}
