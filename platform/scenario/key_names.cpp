// Key names and typed characters to BIOS key codes.
#include "platform/scenario/key_names.h"

#include "platform/key_codes.h"
#include "platform/scenario/control_lexer.h"

namespace scenario {

namespace {

// Scan code by ASCII character 20h..7Eh; 0 for none.
// clang-format off
constexpr uint8_t kPrintableScanCodes[0x5F] = {
    // space ! " # $ % & ' ( ) * + , - . /
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    // 0 1 2 3 4 5 6 7 8 9 : ; < = > ?
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    // @ A B C D E F G H I J K L M N O
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    // P Q R S T U V W X Y Z [ \ ] ^ _
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    // ` a..o
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    // p..z { | } ~
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};
// clang-format on

struct KeyName {
    const char* name;
    uint16_t key;
};

// clang-format off
constexpr KeyName kKeyNames[] = {
    {"Esc", kKeyEsc},         {"Enter", kKeyEnter},         {"Space", kKeySpace},
    {"Tab", kKeyTab},         {"ShiftTab", kKeyShiftTab},   {"Backspace", kKeyBackspace},
    {"Up", kKeyUp},           {"Down", kKeyDown},           {"Left", kKeyLeft},
    {"Right", kKeyRight},     {"Home", kKeyHome},           {"End", kKeyEnd},
    {"PgUp", kKeyPageUp},     {"PgDn", kKeyPageDown},       {"Ins", kKeyInsert},
    {"Del", kKeyDelete},      {"F11", kKeyF11},             {"F12", kKeyF12},
    {"CtrlBreak", kKeyCtrlBreak},
};
// clang-format on

// "F1".."F10"; 0 for any other word.
uint8_t functionKeyNumber(const char* word, uint8_t length) {
    // F11 and F12 get this far but give 0 at the end; keyForName then finds them in kKeyNames.
    if (length < 2 || length > 3 || upperAscii(word[0]) != 'F') return 0;
    uint8_t n = 0;
    for (uint8_t i = 1; i < length; ++i) {
        if (word[i] < '0' || word[i] > '9') return 0;
        n = static_cast<uint8_t>(n * 10 + (word[i] - '0'));
    }
    // The first digit must not be 0, which refuses "F01". Two digits give at most 99, so `n`
    // cannot overflow.
    return (word[1] != '0' && n >= 1 && n <= 10) ? n : 0;
}

bool isCtrlLetter(const char* word, uint8_t length) {
    const char prefix[] = "CTRL-";
    // The size of `prefix` includes its NUL, which stands in for the one letter: 6, the length of
    // "Ctrl-C".
    if (length != sizeof prefix) return false;
    for (uint8_t i = 0; i < sizeof prefix - 1; ++i)
        if (upperAscii(word[i]) != prefix[i]) return false;
    const char letter = upperAscii(word[length - 1]);
    return letter >= 'A' && letter <= 'Z';
}

}  // namespace

uint8_t scanCodeForCharacter(uint8_t ascii) {
    return (ascii >= 0x20 && ascii <= 0x7E) ? kPrintableScanCodes[ascii - 0x20] : 0;
}

// The single cases must come before the Ctrl-letter range, which overlaps them: 0Ah would
// otherwise be taken for Ctrl-J and get the scan code of J instead of Enter's.
bool keyForCharacter(uint8_t ascii, uint16_t& key) {
    switch (ascii) {
    case kCharEsc: key = kKeyEsc; return true;
    case kCharTab: key = kKeyTab; return true;
    case kCharEnter: key = kKeyEnter; return true;
    case 0x0A: key = keyCode(kScanEnter, 0x0A); return true;  // Ctrl-Enter
    case kCharBackspace: key = kKeyBackspace; return true;
    case 0x7F: key = keyCode(kScanBackspace, 0x7F); return true;  // Ctrl-Backspace
    default: break;
    }
    if (ascii >= 0x01 && ascii <= 0x1A) {  // Ctrl-A..Ctrl-Z on the letter's key
        // For 03h the letter is 'A' + 2 = 'C', whose scan code 2Eh is paired with the control
        // character 03h, not with the letter.
        key = keyCode(scanCodeForCharacter(static_cast<uint8_t>('A' + ascii - 1)), ascii);
        return true;
    }
    const uint8_t scan = scanCodeForCharacter(ascii);
    // What ends here is 00h, 1Ch to 1Fh and everything from 80h up; `key` is then left as it was.
    if (scan == 0) return false;
    key = keyCode(scan, ascii);
    return true;
}

bool keyForName(const char* word, uint8_t length, uint16_t& key) {
    // A single character keeps its case: "d" and "D" share scan code 20h but carry different
    // characters. The blank is refused here and has to be written as Space. Taking this length
    // first also makes a lone "F" the letter, not a function key.
    if (length == 1) return word[0] > ' ' && keyForCharacter(static_cast<uint8_t>(word[0]), key);
    if (const uint8_t n = functionKeyNumber(word, length)) {
        key = functionKey(n);
        return true;
    }
    if (isCtrlLetter(word, length))
        return keyForCharacter(static_cast<uint8_t>(upperAscii(word[length - 1]) - 0x40), key);
    for (const KeyName& name : kKeyNames) {
        // The comparison ignores `length` and needs `word` to be NUL-terminated.
        if (sameWordIgnoringCase(word, name.name)) {
            key = name.key;
            return true;
        }
    }
    return false;
}

}  // namespace scenario
