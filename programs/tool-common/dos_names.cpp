/*
 * Checks names against the DOS 8.3 form, proposes short names for long titles, and finds signs in
 * a command line that COMMAND.COM would take differently. The two checks answer with a reason in
 * plain words, and an empty string means no objection. Comparisons go through dosCapitals, so
 * lower case makes no difference to them, except that the set of taken names must already be in
 * capitals.
 */
#include "programs/tool-common/dos_names.h"

#include <string>

namespace {

// Characters that DOS does not allow in names or that a shell reads as something else,
// with the reason given to the user.
struct RefusedCharacter {
    char c;
    // Returned to the caller unchanged by whyNotDosName, so it has to read as a complete reason.
    const char* why;
};
constexpr RefusedCharacter kRefused[] = {
    {'<', "COMMAND.COM reads '<' as a redirection"},
    {'>', "COMMAND.COM reads '>' as a redirection"},
    {'|', "COMMAND.COM reads '|' as a pipe"},
    {'%', "COMMAND.COM reads '%' in a batch file as the start of a variable"},
    {' ', "COMMAND.COM reads a blank as the end of the name"},
    {',', "COMMAND.COM reads ',' as the end of the name"},
    {';', "COMMAND.COM reads ';' as the end of the name"},
    {'=', "COMMAND.COM reads '=' as the end of the name"},
    {'&', "'&' joins two commands in later DOS shells"},
    {'^', "'^' joins two commands in 4DOS"},
    {'+', "DOS does not allow '+' in names"},
    {'[', "DOS does not allow '[' in names"},
    {']', "DOS does not allow ']' in names"},
    {'"', "DOS does not allow '\"' in names"},
    {'*', "DOS does not allow '*' in names"},
    {'?', "DOS does not allow '?' in names"},
    {'/', "DOS does not allow '/' in names"},
    {'\\', "DOS does not allow '\\' in names"},
    {':', "DOS does not allow ':' in names"},
};

// Names DOS opens as a device, whatever the extension: a folder or program called so
// cannot be reached.
constexpr std::string_view kDevices[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "CLOCK$", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3",   "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

// Letters outside ASCII written out for a proposed name, in UTF-8.
struct Spelling {
    // A string rather than a char, since each of these letters takes two bytes in UTF-8.
    std::string_view letter;
    std::string_view ascii;
};
constexpr Spelling kSpellings[] = {
    {"Ä", "AE"}, {"ä", "AE"}, {"Ö", "OE"}, {"ö", "OE"}, {"Ü", "UE"}, {"ü", "UE"}, {"ß", "SS"},
};

constexpr size_t kStemLength = 8;
constexpr size_t kExtensionLength = 3;

// Compares what stands before the first dot: "con.txt" is a device, "CONFIG" is not.
bool isDevice(std::string_view name) {
    const std::string stem = dosCapitals(name.substr(0, name.find('.')));
    for (std::string_view device : kDevices)
        if (stem == device) return true;
    return false;
}

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

// Changes a to z only, whatever the locale, so the bytes of UTF-8 letters pass through intact.
std::string dosCapitals(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = char(c - ('a' - 'A'));
    return result;
}

// Cuts at the last dot, so "a.b.exe" gives "A.B"; a name without a dot is kept whole.
std::string dosStem(std::string_view fileName) {
    return dosCapitals(fileName.substr(0, fileName.rfind('.')));
}

// Gives the first objection found. The characters are checked before the lengths, so the byte
// counts reported below are true character counts.
std::string whyNotDosName(std::string_view name) {
    if (name.empty()) return "an empty name";
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the next test.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80) return "not ASCII: DOS would show other characters and the name would not match";
        // Stands before the control character test, which would also catch a tab but give a vaguer
        // reason.
        if (c == '\t') return "COMMAND.COM reads a tab as the end of the name";
        if (b < 0x20 || b == 0x7F) return "it holds a control character";
        for (const RefusedCharacter& refused : kRefused)
            if (c == refused.c) return refused.why;
    }
    // Without a dot `dot` is npos, and the stem is the whole name.
    const size_t dot = name.find('.');
    const std::string_view stem = name.substr(0, dot);
    if (stem.empty()) return "nothing before the dot";
    if (stem.size() > kStemLength)
        return std::to_string(stem.size()) + " characters before the dot, DOS takes 8";
    if (dot != std::string_view::npos) {
        const std::string_view extension = name.substr(dot + 1);
        // Comes before the length test, so "A.B.CD" is reported for its second dot and not for
        // four characters.
        if (extension.find('.') != std::string_view::npos) return "more than one dot";
        if (extension.empty()) return "it ends in a dot";
        if (extension.size() > kExtensionLength)
            return std::to_string(extension.size()) + " characters after the dot, DOS takes 3";
    }
    if (isDevice(name)) return dosCapitals(stem) + " is the name of a DOS device";
    return {};
}

// Keeps letters and digits, cuts to eight and numbers the result if needed: "King's Quest 5"
// becomes KINGSQUE, or KINGSQU2 when that is taken. The result has no extension, and the caller
// has to add it to `taken` before asking for the next.
std::string proposedDosName(std::string_view longName, const std::set<std::string>& taken) {
    std::string letters;
    for (size_t at = 0; at < longName.size();) {
        bool spelled = false;
        for (const Spelling& spelling : kSpellings)
            if (longName.substr(at).starts_with(spelling.letter)) {
                letters += spelling.ascii;
                // Steps over both bytes of the letter, so "Größe" gives GROESSE.
                at += spelling.letter.size();
                spelled = true;
                break;
            }
        if (spelled) continue;
        if (isLetterOrDigit(longName[at])) letters += longName[at];
        // Anything not kept is dropped byte by byte, which also removes UTF-8 letters that have no
        // spelling in the table.
        ++at;
    }
    letters = dosCapitals(letters);
    // A title made up of signs alone would otherwise give an empty name.
    if (letters.empty()) letters = "GAME";
    const std::string base = letters.substr(0, kStemLength);
    std::string name = base;
    // The first duplicate gets 2. The base gives way to the digits, so number 10 turns KINGSQUE
    // into KINGSQ10. Device names are treated like taken ones: "Con" becomes CON2.
    for (unsigned number = 2; taken.count(name) != 0 || isDevice(name); ++number) {
        const std::string digits = std::to_string(number);
        name = base.substr(0, kStemLength - digits.size()) + digits;
    }
    return name;
}

// Collects every kind of misreading in the line, joined by "; ", where whyNotDosName stops at the
// first.
std::string whyMisread(std::string_view line) {
    std::string why;
    const auto add = [&why](const char* reason) {
        // Each reason is listed once, however often its sign occurs.
        if (why.find(reason) == std::string::npos) why += (why.empty() ? "" : "; ") + std::string(reason);
    };
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '<' || c == '>') add("'<' or '>' redirects the command's input or output");
        if (c == '|') add("'|' pipes the command into another");
        if (c != '%') continue;
        // %% is a percent sign, %0..%9 a batch argument, %NAME% a variable.
        const char next = at + 1 < line.size() ? line[at + 1] : '\0';
        if (next == '%' || (next >= '0' && next <= '9')) {
            // Skips the second character too, so the second sign of "%%" is not taken as the start
            // of a variable.
            ++at;
            continue;
        }
        const size_t close = line.find('%', at + 1);
        // Without a closing sign this is empty, and the line falls through to the complaint below.
        const std::string_view between =
            line.substr(at + 1, close == std::string_view::npos ? 0 : close - at - 1);
        if (close != std::string_view::npos && !between.empty() &&
            between.find_first_of(" \t") == std::string_view::npos) {
            // Continues after the closing sign, which would otherwise open another variable. In
            // "50% off 20%" the text between holds blanks, so the first sign is reported instead.
            at = close;
            continue;
        }
        add("a '%' that starts no variable is dropped by COMMAND.COM");
    }
    return why;
}
