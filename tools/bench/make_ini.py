#!/usr/bin/env python3
"""Writes a valid TESSARIX.INI of exactly SIZE bytes with ENTRIES titles for tools/bench.sh:
UTF-8 names with umlauts, sixteen genres, a few marks, three command lines per title and
comment lines that fill the rest. Valid, so that the program writes no log.

usage: make_ini.py SIZE ENTRIES OUT
"""
import sys

GENRES = ["Abenteuer", "Action", "Denkspiel", "Ego-Shooter", "Flugsimulation", "Jump'n'Run",
          "Kartenspiel", "Rennspiel", "Rollenspiel", "Sport", "Strategie", "Wirtschaft",
          "Geschicklichkeit", "Prügelspiel", "Simulation", "Lernspiel"]
WORDS = ["Rätsel", "der", "Höhle", "Über", "alle", "Berge", "Straßen", "Königreich", "Nacht",
         "Drachen", "Schatz", "Insel", "Wüste", "Sterne", "Zeit", "Flucht"]


def title(number):
    words = " ".join(WORDS[(number * 7 + k) % len(WORDS)] for k in range(3))
    marks = "!" * (number % 4)
    return f"[Spiel {number:03d}: {words};{GENRES[number % len(GENRES)]}]{marks}"


def entry(number, padding):
    lines = [title(number), f"cd \\SPIELE\\SP{number:03d}", f"SP{number:03d}.EXE", "cd \\"]
    # Comment lines fill the title up to its share of the file.
    while padding > 0:
        width = min(padding, 80)
        if padding - width in (1, 2, 3):   # too short for a comment line of its own
            width = padding - 4 if width == padding else width - 4
        text = (f"; Notiz zu Spiel {number:03d} " + "-" * 80)[: width - 2]
        lines.insert(1, text)
        padding -= width
    return "".join(line + "\r\n" for line in lines)


def main():
    size, entries, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    head = "; Tessarix - Katalog für Messungen\r\n"
    bare = [entry(n, 0) for n in range(1, entries + 1)]
    spare = size - len(head.encode()) - sum(len(e.encode()) for e in bare)
    if spare < 0:
        raise SystemExit(f"make_ini: {entries} titles do not fit in {size} bytes")
    shares = [spare // entries + (1 if n < spare % entries else 0) for n in range(entries)]
    text = head + "".join(entry(n + 1, shares[n]) for n in range(entries))
    data = text.encode()
    if len(data) != size:
        raise SystemExit(f"make_ini: {len(data)} bytes instead of {size}")
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
