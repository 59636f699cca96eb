// The section name a game folder gets in the drafted catalogue.
#pragma once
#include <string>
#include <string_view>

// `folder` is valid UTF-8 without control characters. The result is a name the menu
// reads back unchanged as a title: no ";" (that would start a genre), no brackets, no
// leading "+" or "-" (a group, a group end), at most 70 characters. Underscores become
// blanks. A name in mixed case stays as written; one in capitals or in small letters only
// gets a capital at the start of each word and small letters after it, except that in a
// short DOS name, words of up to three letters and a few known abbreviations stay in
// capitals (UFO, SC2000, ROTT).
std::string readableName(std::string_view folder);

// The number of characters (code points) of a UTF-8 text: what the name takes on screen.
size_t characterCount(std::string_view utf8);
