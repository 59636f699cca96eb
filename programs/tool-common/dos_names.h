// What DOS and COMMAND.COM accept as a file or folder name, and the 8.3 name that a
// folder with any other name can be renamed to.
#pragma once
#include <set>
#include <string>
#include <string_view>

// Why `name` cannot stand in a DOS command line as one file or folder name, or an empty
// text when it can: 1 to 8 characters, optionally a dot and 1 to 3 more, ASCII letters,
// digits and the few signs DOS allows that no shell reads as something else, and not the
// name of a DOS device.
std::string whyNotDosName(std::string_view name);

// `text` in capitals, ASCII letters only: DOS compares names that way.
std::string dosCapitals(std::string_view text);

// A file name without its extension, in capitals: "doom2.exe" gives "DOOM2".
std::string dosStem(std::string_view fileName);

// The name a folder called `longName` is renamed to: its letters and digits in capitals
// (Ä, Ö, Ü and ß written out as AE, OE, UE, SS, other characters left out), the first 8
// of them ("GAME" when none remain). When that name is in `taken` (capitals) or is a
// device, its end gives way to a number counting up from 2: KINGSQUE, KINGSQU2, ...
std::string proposedDosName(std::string_view longName, const std::set<std::string>& taken);

// Why COMMAND.COM would read `line` otherwise than as one plain command, one reason per
// kind of character: redirection, a pipe, a "%" that starts no variable.
std::string whyMisread(std::string_view line);
