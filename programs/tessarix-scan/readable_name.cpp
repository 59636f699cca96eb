#include "programs/tessarix-scan/readable_name.h"

#include <vector>

#include "catalog/catalog.h"
#include "programs/tool-common/dos_names.h"

namespace {

// In a short DOS name, a run of at most this many letters is an abbreviation (UFO, LBA,
// the SC of SC2000) and stays in capitals; so do the longer ones listed here.
constexpr size_t kAbbreviationLetters = 3;
constexpr std::string_view kAbbreviations[] = {"ROTT", "DOTT", "XCOM", "TFX", "NASCAR"};

// The capitals that code page 437 also has in small form, in UTF-8, with that form.
struct CasePair {
    std::string_view upper;
    std::string_view lower;
};
constexpr CasePair kCasePairs[] = {
    {"Ä", "ä"}, {"Ö", "ö"}, {"Ü", "ü"}, {"É", "é"}, {"Å", "å"}, {"Ç", "ç"}, {"Æ", "æ"}, {"Ñ", "ñ"},
};

// Characters the header grammar would read as something else than a name.
struct Replacement {
    char from;
    char to;
};
constexpr Replacement kReplacements[] = {{';', ','}, {'[', '('}, {']', ')'}, {'_', ' '}};

size_t characterLength(std::string_view text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length <= text.size() - at ? length : text.size() - at;
}

bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool hasSmallLetter(std::string_view text) {
    for (char c : text)
        if (isAsciiLower(c)) return true;
    for (const CasePair& pair : kCasePairs)
        if (text.find(pair.lower) != std::string_view::npos) return true;
    return false;
}

bool hasCapitalLetter(std::string_view text) {
    for (char c : text)
        if (isAsciiUpper(c)) return true;
    for (const CasePair& pair : kCasePairs)
        if (text.find(pair.upper) != std::string_view::npos) return true;
    return false;
}

// One letter of a run: its capital form and its small one.
struct Letter {
    std::string_view capital;
    std::string small;
};

std::string capitalsOf(std::string_view text) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        std::string_view character = text.substr(at, length);
        at += length;
        for (const CasePair& pair : kCasePairs)
            if (character == pair.lower) character = pair.upper;
        result += length == 1 && isAsciiLower(character[0]) ? std::string(1, char(character[0] - ('a' - 'A')))
                                                            : std::string(character);
    }
    return result;
}

// `text` is in capitals. In each run of letters the first stays a capital and the others
// become small, unless the run is an abbreviation and `abbreviations` keeps those.
std::string mixedCase(std::string_view text, bool abbreviations) {
    std::string result;
    std::vector<Letter> run;
    const auto endRun = [&]() {
        std::string capitals;
        for (const Letter& letter : run) capitals += letter.capital;
        bool keep = abbreviations && run.size() <= kAbbreviationLetters;
        for (std::string_view abbreviation : kAbbreviations)
            keep = keep || (abbreviations && capitals == abbreviation);
        for (size_t i = 0; i < run.size(); ++i)
            result += keep || i == 0 ? std::string(run[i].capital) : run[i].small;
        run.clear();
    };
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        const std::string_view character = text.substr(at, length);
        at += length;
        if (length == 1 && isAsciiUpper(character[0])) {
            run.push_back({character, std::string(1, char(character[0] + ('a' - 'A')))});
            continue;
        }
        bool letter = false;
        for (const CasePair& pair : kCasePairs)
            if (character == pair.upper) {
                run.push_back({character, std::string(pair.lower)});
                letter = true;
            }
        if (letter) continue;
        endRun();
        result += character;
    }
    endRun();
    return result;
}

std::string withSingleBlanks(std::string_view text) {
    std::string result;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (result.empty() || result.back() == ' ')) continue;
        result += blank ? ' ' : c;
    }
    while (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

std::string firstCharacters(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) at += characterLength(text, at);
    return std::string(text.substr(0, at));
}

}  // namespace

size_t characterCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t at = 0; at < utf8.size(); at += characterLength(utf8, at)) ++count;
    return count;
}

std::string readableName(std::string_view folder) {
    std::string name(folder);
    for (char& c : name)
        for (const Replacement& r : kReplacements)
            if (c == r.from) c = r.to;
    name = withSingleBlanks(name);
    // Written in one case only, as DOS folders are: each word gets a capital.
    if (!hasSmallLetter(name) || !hasCapitalLetter(name))
        name = mixedCase(capitalsOf(name), whyNotDosName(folder).empty());
    const std::string cleaned = name;
    while (!name.empty() && (name.front() == '+' || name.front() == '-' || name.front() == ' '))
        name.erase(name.begin());
    name = withSingleBlanks(firstCharacters(name, kMaxNameChars));
    // Nothing but signs and blanks: the folder's own text, behind a word that keeps the
    // menu from reading it as a group.
    if (name.empty()) name = withSingleBlanks(firstCharacters("Ordner " + cleaned, kMaxNameChars));
    return name;
}
