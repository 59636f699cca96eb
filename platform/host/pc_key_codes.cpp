// Scan codes of the US PC keyboard, as the BIOS reports them with each character.
#include "platform/host/pc_key_codes.h"

#include "platform/host/host_machine.h"

namespace host {

namespace {

// Scan code by ASCII character 20h..7Eh; 0 for none.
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

constexpr uint16_t keyCode(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>(scan << 8 | character);
}

}  // namespace

std::optional<uint16_t> biosKeyForAscii(uint8_t ascii) {
    switch (ascii) {
    case 0x1B: return kEscKey;
    case 0x09: return kKeyTab;
    case 0x0D: return kKeyEnter;
    case 0x0A: return keyCode(0x1C, 0x0A);   // Ctrl-Enter
    case 0x08: return kKeyBackspace;
    case 0x7F: return keyCode(0x0E, 0x7F);   // Ctrl-Backspace
    default: break;
    }
    if (ascii >= 0x01 && ascii <= 0x1A)   // Ctrl-A..Ctrl-Z on the letter's key
        return keyCode(kPrintableScanCodes['A' + ascii - 1 - 0x20], ascii);
    if (ascii >= 0x20 && ascii <= 0x7E) return keyCode(kPrintableScanCodes[ascii - 0x20], ascii);
    return std::nullopt;
}

std::optional<uint16_t> biosAltKeyForAscii(uint8_t ascii) {
    if (ascii >= 'a' && ascii <= 'z') ascii = static_cast<uint8_t>(ascii - 0x20);
    if (ascii >= 'A' && ascii <= 'Z') return keyCode(kPrintableScanCodes[ascii - 0x20], 0);
    if (ascii >= '1' && ascii <= '9') return keyCode(static_cast<uint8_t>(0x78 + ascii - '1'), 0);
    if (ascii == '0') return keyCode(0x81, 0);
    return std::nullopt;
}

std::optional<uint8_t> cp437ForUnicode(char32_t codePoint) {
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
        if (kCp437ToUnicode[byte] == codePoint) return static_cast<uint8_t>(byte);
    return std::nullopt;
}

}  // namespace host
