#!/usr/bin/env python3
"""Tests of the message extractor on small made-up source trees, so that a change in how it reads
C++ literals shows here and not as a silently shorter list of messages."""
from __future__ import annotations

import tempfile
import unittest
from pathlib import Path

import program_messages as pm

# The smallest tree with one message of each kind and a frame title.
BASE = {
    "app/start.cpp": 'constexpr char kGone[] = "Weg!\\r\\n$";\n',
    "catalog/load.cpp": 'constexpr CountedLiteral kBad{"Größe falsch"};\n',
    "persist/save.cpp": 'constexpr CountedLiteral kFail{"nicht \\x81" "bernommen!"};\n',
    "screen/frame.cpp": 'constexpr CountedLiteral kTitle{" TITEL "};\nvoid f() { drawFrame(1, 2, 3, 4, kTitle); }\n',
    "screen/rows.h": 'inline constexpr CountedLiteral kLost{"Weg"};\n',
    "app/loop.cpp": 'void g() { post(kLost); }\n',
}


def extract(files: dict[str, str]) -> list[pm.Message]:
    with tempfile.TemporaryDirectory() as temp:
        root = Path(temp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return pm.extract(root)


class ExtractorTest(unittest.TestCase):
    def test_base_tree(self):
        found = {(m.kind, m.constant, m.text) for m in extract(BASE)}
        self.assertEqual(found, {("console", "kGone", "Weg!"), ("log", "kBad", "Größe falsch"),
                                 ("screen", "kFail", "nicht übernommen!"), ("screen", "kLost", "Weg")})

    def test_texts_read_as_the_program_shows_them(self):
        cases = [
            # (file, definition, kind, text)
            ("diag/x.cpp", 'inline constexpr CountedLiteral kA{"a" "b"  "c"};', "log", "abc"),
            ("launch/x.cpp", 'constexpr CountedLiteral kB{"gr\\x94\\xE1" "er"};', "screen", "größer"),
            ("app/x.cpp", 'constexpr char kC[] = "enth\\x84lt \\"x\\"\\r\\n$";', "console", 'enthält "x"'),
            ("catalog/sub/x.h", 'inline constexpr CountedLiteral kD{"in\\tUnterordner"};', "log", "in\tUnterordner"),
            ("persist/x.cpp", 'constexpr StatusLiteral kE{StatusFailure, "nicht \\x81" "bernommen"};', "screen",
             "nicht übernommen"),
            ("screen/x.h", 'inline constexpr StatusLiteral kF{StatusFailure, "Gesperrt"};', "screen", "Gesperrt"),
        ]
        for path, definition, kind, text in cases:
            with self.subTest(definition=definition):
                found = [m for m in extract({**BASE, path: definition + "\n"}) if m.source == path]
                self.assertEqual([(m.kind, m.text) for m in found], [(kind, text)])

    def test_what_is_not_a_message(self):
        cases = [
            'constexpr char kName[] = "TESSARIX.INI";',                 # no DOS print text
            '// constexpr CountedLiteral kMsg{"text"} in a comment',
            '/* constexpr CountedLiteral kMsg{"text"}; */',
            'constexpr CountedLiteral kTitle2{" X "};\nvoid g() { drawFrame(0, 0, 5, 5, kTitle2); }',
            'constexpr CountedLiteral kInfoLine{"frei kopieren"};\nvoid h() { putCounted(kInfoLine); }',
        ]
        for definition in cases:
            with self.subTest(definition=definition):
                found = [m for m in extract({**BASE, "screen/y.cpp": definition + "\n"})
                         if m.source == "screen/y.cpp"]
                self.assertEqual(found, [])

    def test_fails_loudly(self):
        cases = [
            ("a log text in code page 437 bytes", {"catalog/load.cpp": 'constexpr CountedLiteral kBad{"gr\\x94"};'}),
            ("a screen text in UTF-8", {"persist/save.cpp": 'constexpr CountedLiteral kFail{"übernommen"};'}),
            ("a counted literal from a macro", {"persist/more.cpp": 'constexpr CountedLiteral kM{TEXT};'}),
            ("a status message from a macro", {"launch/more.cpp": 'constexpr StatusLiteral kM{StatusFailure, TEXT};'}),
            ("a status message in UTF-8", {"launch/more.cpp": 'constexpr StatusLiteral kM{StatusFailure, "über"};'}),
            ("a DOS print text without CR LF", {"app/start.cpp": 'constexpr char kGone[] = "Weg!$";'}),
            ("no console message", {"app/start.cpp": ""}),
            ("no log message", {"catalog/load.cpp": ""}),
            ("no screen message", {"persist/save.cpp": "", "app/loop.cpp": ""}),
            ("an unknown escape", {"catalog/load.cpp": 'constexpr CountedLiteral kBad{"a\\qb"};'}),
        ]
        for why, change in cases:
            with self.subTest(why):
                with self.assertRaises(pm.ExtractionError):
                    extract({**BASE, **change})


if __name__ == "__main__":
    unittest.main()
