/*
 * Reads a drive letter, a colon and backslash-separated DOS names into a DosPlace, all in
 * capitals.
 */
#include "programs/tessarix-scan/dos_path.h"

#include "programs/tool-common/dos_names.h"

bool readDosPath(const std::string& path, DosPlace& place) {
    if (path.size() < 2 || path[1] != ':' || dosCapitals(path.substr(0, 1))[0] < 'A' ||
        dosCapitals(path.substr(0, 1))[0] > 'Z')
        return false;
    place.drive = dosCapitals(path.substr(0, 1))[0];
    size_t at = 2;
    while (at < path.size()) {
        // Repeated and trailing backslashes add no part: "D:\GAMES\" gives {"GAMES"}.
        if (path[at] == '\\') {
            ++at;
            continue;
        }
        size_t end = path.find('\\', at);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(at, end - at);
        // Drive and earlier parts are already stored here, so `place` counts only after true.
        if (!whyNotDosName(part).empty()) return false;
        place.folder.push_back(dosCapitals(part));
        at = end;
    }
    return true;
}
