#include "programs/tessarix-scan/readable_name.h"

namespace {

constexpr size_t kMaxNameCharacters = 70;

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

// In each run of letters the first stays a capital and the others become small.
std::string mixedCase(std::string_view text) {
    std::string result;
    bool inWord = false;
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        const std::string_view character = text.substr(at, length);
        at += length;
        std::string_view small;
        bool letter = false;
        if (length == 1 && isAsciiUpper(character[0])) {
            letter = true;
        } else {
            for (const CasePair& pair : kCasePairs)
                if (character == pair.upper) {
                    letter = true;
                    small = pair.lower;
                }
        }
        if (!letter) {
            result += character;
            inWord = false;
            continue;
        }
        if (!inWord)
            result += character;
        else if (length == 1)
            result += static_cast<char>(character[0] + ('a' - 'A'));
        else
            result += small;
        inWord = true;
    }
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
    if (!hasSmallLetter(name)) name = mixedCase(name);
    const std::string cleaned = name;
    while (!name.empty() && (name.front() == '+' || name.front() == '-' || name.front() == ' '))
        name.erase(name.begin());
    name = withSingleBlanks(firstCharacters(name, kMaxNameCharacters));
    // Nothing but signs and blanks: the folder's own text, behind a word that keeps the
    // menu from reading it as a group.
    if (name.empty()) name = withSingleBlanks(firstCharacters("Ordner " + cleaned, kMaxNameCharacters));
    return name;
}
