// One table of sequences, as xterm, tmux and the Linux console send them in both
// cursor-key and keypad modes; the keypad's keys give the same codes as the main keys,
// since the menu decides by the character code.
#include "programs/tessarix/key_sequences.h"

#include "platform/host/host_machine.h"
#include "platform/host/pc_key_codes.h"
#include "platform/key_codes.h"

namespace terminal {

namespace {

struct SequenceKey {
    std::string_view afterEsc;
    uint16_t key;  // the BIOS key code, or 0 when `ascii` names the main key
    char ascii;
};

constexpr SequenceKey kSequences[] = {
    // Keypad in application mode (SS3 and a letter).
    {"OM", kKeyEnter, 0},
    {"Ok", 0, '+'},
    {"Om", 0, '-'},
    {"Oj", 0, '*'},
    {"Oo", 0, '/'},
    {"On", 0, '.'},
    {"Ol", 0, ','},
    {"OX", 0, '='},
    {"Op", 0, '0'},
    {"Oq", 0, '1'},
    {"Or", 0, '2'},
    {"Os", 0, '3'},
    {"Ot", 0, '4'},
    {"Ou", 0, '5'},
    {"Ov", 0, '6'},
    {"Ow", 0, '7'},
    {"Ox", 0, '8'},
    {"Oy", 0, '9'},
    // Cursor keys, in application and in normal cursor-key mode.
    {"OA", kKeyUp, 0},
    {"OB", kKeyDown, 0},
    {"OC", kKeyRight, 0},
    {"OD", kKeyLeft, 0},
    {"OH", kKeyHome, 0},
    {"OF", kKeyEnd, 0},
    {"[A", kKeyUp, 0},
    {"[B", kKeyDown, 0},
    {"[C", kKeyRight, 0},
    {"[D", kKeyLeft, 0},
    {"[H", kKeyHome, 0},
    {"[F", kKeyEnd, 0},
    {"[1~", kKeyHome, 0},
    {"[7~", kKeyHome, 0},
    {"[4~", kKeyEnd, 0},
    {"[8~", kKeyEnd, 0},
    {"[2~", kKeyInsert, 0},
    {"[3~", kKeyDelete, 0},
    {"[5~", kKeyPageUp, 0},
    {"[6~", kKeyPageDown, 0},
    {"[Z", kKeyShiftTab, 0},
    // Function keys.
    {"OP", functionKey(1), 0},
    {"OQ", functionKey(2), 0},
    {"OR", functionKey(3), 0},
    {"OS", functionKey(4), 0},
    {"[11~", functionKey(1), 0},
    {"[12~", functionKey(2), 0},
    {"[13~", functionKey(3), 0},
    {"[14~", functionKey(4), 0},
    {"[15~", functionKey(5), 0},
    {"[17~", functionKey(6), 0},
    {"[18~", functionKey(7), 0},
    {"[19~", functionKey(8), 0},
    {"[20~", functionKey(9), 0},
    {"[21~", functionKey(10), 0},
    {"[23~", kKeyF11, 0},
    {"[24~", kKeyF12, 0},
};

constexpr char32_t kCsi = '[';
constexpr char32_t kSs3 = 'O';

bool isFinalByte(char32_t c) { return c >= 0x40 && c <= 0x7E; }

}  // namespace

std::optional<uint16_t> keyForSequence(std::string_view afterEsc) {
    for (const SequenceKey& row : kSequences) {
        if (row.afterEsc != afterEsc) continue;
        if (row.key != 0) return row.key;
        return host::biosKeyForAscii(static_cast<uint8_t>(row.ascii));
    }
    return std::nullopt;
}

std::optional<uint16_t> keyAfterEsc(const std::function<std::optional<char32_t>()>& next,
                                    const std::function<void(char32_t)>& putBack) {
    const std::optional<char32_t> first = next();
    if (!first) return kKeyEsc;
    if (*first == kCsi || *first == kSs3) {
        std::string sequence(1, static_cast<char>(*first));
        // SS3 takes one character; CSI runs up to its final byte.
        for (;;) {
            const std::optional<char32_t> c = next();
            if (!c) break;
            if (*c >= 0x80) {  // not part of any sequence: it is the next key
                putBack(*c);
                break;
            }
            sequence += static_cast<char>(*c);
            if (*first == kSs3 || isFinalByte(*c)) return keyForSequence(sequence);
        }
        // Esc and "O" or "[" with nothing after them: Alt with that key.
        if (sequence.size() == 1) return host::biosAltKeyForAscii(static_cast<uint8_t>(*first));
        return std::nullopt;
    }
    if (*first < 0x80) {
        if (auto alt = host::biosAltKeyForAscii(static_cast<uint8_t>(*first))) return alt;
    }
    putBack(*first);
    return kKeyEsc;
}

}  // namespace terminal
