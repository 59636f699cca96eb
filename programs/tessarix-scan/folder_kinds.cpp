/*
 * Judges folders and programs purely by name, against fixed tables written in capitals. Folder
 * names and marker programs are compared whole, while program stems go through small patterns with
 * one '*' at either end. The tables overlap, so the order in which they are asked is part of the
 * result. An unknown name is never refused: a folder then passes as a possible game, and a program
 * as one that may start it.
 */
#include "programs/tessarix-scan/folder_kinds.h"

#include <string_view>

#include "programs/tool-common/dos_names.h"

namespace {

struct FolderKind {
    std::string_view name;  // in capitals
    const char* why;
};

constexpr char kSystem[] = "a DOS or Windows system folder";
constexpr char kRecycle[] = "a recycle or temporary folder";
constexpr char kUtility[] = "a folder of utilities";
constexpr char kDriver[] = "a folder of sound, mouse or other drivers";

// clang-format off
constexpr FolderKind kNoGameFolders[] = {
    {"DOS", kSystem},       {"WINDOWS", kSystem},  {"WIN", kSystem},       {"WIN31", kSystem},
    {"WIN95", kSystem},     {"WINNT", kSystem},    {"SYSTEM", kSystem},    {"SYSTEM32", kSystem},
    {"FREEDOS", kSystem},   {"FDOS", kSystem},     {"DRDOS", kSystem},     {"NWDOS", kSystem},
    {"RECYCLED", kRecycle}, {"RECYCLER", kRecycle}, {"$RECYCLE.BIN", kRecycle}, {"TRASH", kRecycle},
    {"TEMP", kRecycle},     {"TMP", kRecycle},     {"SYSTEM VOLUME INFORMATION", kSystem},
    {"UTILS", kUtility},    {"UTIL", kUtility},    {"UTILITY", kUtility},  {"UTILITIES", kUtility},
    {"TOOLS", kUtility},    {"NC", kUtility},      {"NU", kUtility},       {"NORTON", kUtility},
    {"PCTOOLS", kUtility},  {"DN", kUtility},      {"VC", kUtility},       {"XTGOLD", kUtility},
    {"PKZIP", kUtility},    {"ARJ", kUtility},     {"LHA", kUtility},
    {"SB", kDriver},        {"SB16", kDriver},     {"SBPRO", kDriver},     {"SBLASTER", kDriver},
    {"AWE32", kDriver},     {"AWE64", kDriver},    {"GUS", kDriver},       {"ULTRASND", kDriver},
    {"SOUND", kDriver},     {"DRIVERS", kDriver},  {"DRIVER", kDriver},    {"MOUSE", kDriver},
    {"CDROM", kDriver},
};

// Programs that mark a folder as a utility's wherever it sits.
constexpr std::string_view kUtilityPrograms[] = {"NC.EXE", "NCMAIN.EXE", "DN.COM", "DN.EXE", "VC.COM",
                                                 "XTG.EXE", "PCSHELL.EXE", "DOSSHELL.EXE"};

// By the whole stem, or (ending in '*') by its start.
constexpr std::string_view kExtenders[] = {"DOS4GW", "DOS4G", "DOS32A", "PMODEW", "PMODE", "CWSDPMI", "CWSDSTUB",
                                           "DPMI*",  "RTM",   "RTMRES", "32RTM",  "DOS16M", "EMU387",  "WEMU387",
                                           "HDPMI*", "CAUSEWAY", "STUB*", "EXTENDER"};
// INST stands without a '*', so a stem such as INSTINCT still counts as a program that may start
// the game. SETUP is exact here too, which leaves SETUP1 to the next table.
constexpr std::string_view kInstallers[] = {"INSTALL*", "INST", "SETUP", "UNINST*", "DEINST*", "UNPACK*", "UNZIP",
                                            "PKUNZIP", "PKUNPAK", "UNARJ", "ARJ", "LHA", "LHARC", "DEICE",
                                            "EXTRACT", "DECOMP*"};
constexpr std::string_view kSetups[] = {"SETUP*", "*SETUP", "*CFG", "CONFIG*", "*CONFIG", "SETSOUND", "SOUNDSET",
                                        "SETBLAST", "SETM", "SETD", "SNDSETUP"};
constexpr std::string_view kLaunchers[] = {"GO", "START", "PLAY", "RUN"};
// clang-format on

bool matches(std::string_view stem, std::string_view pattern) {
    // A leading '*' must stand for at least one character: "*CFG" takes SNDCFG but not CFG, as 3
    // is not greater than 3. A trailing '*' may stand for nothing, so "INSTALL*" takes INSTALL
    // itself.
    if (pattern.starts_with('*'))
        return stem.ends_with(pattern.substr(1)) && stem.size() > pattern.size() - 1;
    if (pattern.ends_with('*')) return stem.starts_with(pattern.substr(0, pattern.size() - 1));
    return stem == pattern;
}

// N is deduced from the array, so tables of different lengths share this function without a
// separate count that could go stale.
template <size_t N>
bool anyMatches(std::string_view stem, const std::string_view (&patterns)[N]) {
    for (std::string_view pattern : patterns)
        if (matches(stem, pattern)) return true;
    return false;
}

}  // namespace

std::string whyNoGameFolder(const std::string& name, const std::vector<std::string>& files) {
    // Asked before the name, so the menu's folder is recognised whatever it is called.
    for (const std::string& file : files)
        if (dosCapitals(file) == "TESSARIX.COM") return "the menu's own folder";
    const std::string capitals = dosCapitals(name);
    for (const FolderKind& kind : kNoGameFolders)
        if (capitals == kind.name) return kind.why;
    // One such program is enough, even beside other files. The extension counts here: NC.EXE marks
    // the folder, NC.COM does not.
    for (const std::string& file : files)
        for (std::string_view utility : kUtilityPrograms)
            if (dosCapitals(file) == utility) return kUtility;
    return {};
}

ProgramKind programKind(const std::string& fileName) {
    const std::string stem = dosStem(fileName);
    // The first matching table wins. SETUP is in the installer table and also fits "SETUP*" in the
    // setup table, so SETUP.EXE comes out as Installer; asking in another order would change that.
    if (anyMatches(stem, kExtenders)) return ProgramKind::Extender;
    if (anyMatches(stem, kInstallers)) return ProgramKind::Installer;
    if (anyMatches(stem, kSetups)) return ProgramKind::Setup;
    return ProgramKind::Start;
}

bool isLauncherBatch(const std::string& fileName) {
    // The stem alone would let GO.EXE through, so the extension is tested separately.
    return dosCapitals(fileName).ends_with(".BAT") && anyMatches(dosStem(fileName), kLaunchers);
}
