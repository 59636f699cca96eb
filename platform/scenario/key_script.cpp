// Reading KEYS.TXT.
#include "platform/scenario/key_script.h"

#include "platform/scenario/key_names.h"

namespace scenario {

bool readKeyScript(ControlLexer& lexer, KeyScript& script, ControlProblem& problem) {
    for (;;) {
        const Token token = lexer.next();
        if (token.kind == TokenKind::FileEnd) return true;
        if (token.kind == TokenKind::LineEnd) continue;
        uint16_t key = 0;
        // Hex is tried first and needs four digits, so "5" falls through to keyForName and means
        // the 5 key. A TooLong word is refused without being parsed.
        const bool known = token.kind == TokenKind::Word &&
                           (parseHex4(token, key) || keyForName(token.text, token.length, key));
        if (!known) return reject(problem, ProblemKind::NotAKey, token);
        // Checked per key, so blank lines after a full script still read well.
        if (script.count == kMaxScriptedKeys) return reject(problem, ProblemKind::TooManyKeys, token);
        script.keys[script.count++] = key;
    }
}

}  // namespace scenario
