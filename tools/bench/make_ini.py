#!/usr/bin/env python3
"""Writes a valid TESSARIX.INI for tools/bench.sh. Valid, so that the program writes no log.

usage: make_ini.py SIZE ENTRIES OUT
       make_ini.py --collection OUT

The first form: exactly SIZE bytes with ENTRIES titles, UTF-8 names with umlauts, sixteen
genres, a few marks, three command lines per title and comment lines that fill the rest.

The second: the largest INI a real collection gives, as a user's file would look:
32,760 bytes, 128 entries (8 groups of 7 titles and 64 titles outside any group), about
1,200 lines, 16 genres, long German names full of umlauts and ß (about 2,300 bytes above
7Fh in the header lines), bodies of several commands with comments and blank lines
between them, marks on every third title.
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


COLLECTION_SIZE = 32760
GROUPS = ["Klassiker aus Übersee", "Spiele für Zwei", "Große Strategiespiele", "Rätsel und Knobeleien",
          "Flugsimulatoren", "Jump'n'Runs für Kinder", "Rollenspiele: Schöne Welten", "Sportspiele im Überblick"]
NAME_WORDS = ["Rätselhöhle", "Königsschlösser", "Übermächtige", "Drachenbrücke", "Größenwahn",
              "Straßenkämpfe", "Wüstenstürme", "Schätzräuber", "Müllersöhne", "Flußfähren", "Hühnerjäger",
              "Öltürme", "Märchenwälder", "Bärenstärke", "Fußballgötter", "Süßwarenläden", "Tölpelkönig",
              "Außenseiterträume", "Gespensterhöfe", "Kühlschränke", "Mäusefänger", "Zwölftöner"]
SHORT_WORDS = ["Öfen", "Bärte", "Süße", "Föhn", "Mühle", "Gräßlich", "Ärger", "Übel"]
COLLECTION_GENRES = ["Abenteuer", "Prügelspiel", "Rätselspiel", "Geschicklichkeit", "Glücksspiel",
                     "Märchen", "Würfelspiel", "Flugsimulation", "Straßenrennen", "Wirtschaft",
                     "Rollenspiel", "Sport", "Strategie", "Jump'n'Run", "Lernspiel", "Kämpfe"]
NAME_GLUE = ["über", "für", "grüßt", "gegen Gölü", "läßt", "mögen"]


def collection_name(number):
    words = [NAME_WORDS[(number * 5 + k * 7) % len(NAME_WORDS)] for k in range(4)]
    glue = NAME_GLUE[number % len(NAME_GLUE)]
    name = f"{words[0]} {glue} {words[1]} {words[2]} {SHORT_WORDS[number % len(SHORT_WORDS)]} {number:03d}"
    if len(name) > 70:
        raise SystemExit(f"make_ini: name {name!r} longer than 70 characters")
    return name


def collection_title(number, grouped):
    genre = COLLECTION_GENRES[number % len(COLLECTION_GENRES)]
    marks = "!" * (number % 3 == 0) * (1 + number % 4 % 3)
    return f"[{collection_name(number)};{genre}]{marks}"


def collection_body(number):
    folder = f"SP{number:03d}"
    lines = [f"; {collection_name(number)[:30]} - Kopie vom Original", f"; Spielstände in {folder}\\SAVE",
             f"cd \\SPIELE\\{folder}"]
    if number % 2 == 0:
        lines += ["set BLASTER=A220 I5 D1 T4", ""]
    if number % 3 == 0:
        lines += ["rem Einstellungen vorher prüfen", "call SETUP.BAT /q"]
    if number % 4 == 1:
        lines += ["", "; Maus-Treiber vorher laden", "lh MOUSE.COM"]
    lines += [f"{folder}.EXE", "cd \\", ""] + [""] * (number % 3 == 1)
    return lines


def collection(out):
    lines = ["; Tessarix - Sammlung für Messungen (größtmöglich)", ""]
    number = 0
    for g, group in enumerate(GROUPS):
        lines.append(f"[+{group}]")
        lines.append("")
        for _ in range(7):
            number += 1
            lines += [collection_title(number, True)] + collection_body(number)
        lines += ["[-]", ""]
    for _ in range(64):
        number += 1
        lines += [collection_title(number, False)] + collection_body(number)
    # Lengthen the comment lines (never at a header) until the file has its size.
    comments = [i for i, line in enumerate(lines) if line.startswith("; ") and i > 0]
    spare = COLLECTION_SIZE - len("".join(line + "\r\n" for line in lines).encode())
    if spare < 0:
        raise SystemExit(f"make_ini: the collection is {-spare} bytes too large")
    for k, i in enumerate(comments):
        extra = spare // len(comments) + (1 if k < spare % len(comments) else 0)
        lines[i] += " " + "-" * (extra - 1) if extra else ""
    data = "".join(line + "\r\n" for line in lines).encode()
    if len(data) != COLLECTION_SIZE:
        raise SystemExit(f"make_ini: {len(data)} bytes instead of {COLLECTION_SIZE}")
    with open(out, "wb") as f:
        f.write(data)


def main():
    if sys.argv[1] == "--collection":
        return collection(sys.argv[2])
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
