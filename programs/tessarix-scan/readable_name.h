// The section name a game folder gets in the drafted catalogue.
#pragma once
#include <string>
#include <string_view>

// `folder` is valid UTF-8 without control characters. The result is a name the menu
// reads back unchanged as a title: no ";" (that would start a genre), no brackets, no
// leading "+" or "-" (a group, a group end), at most 70 characters. Underscores become
// blanks, and a name in capitals only, as DOS folders are, is written in mixed case.
std::string readableName(std::string_view folder);

// The number of characters (code points) of a UTF-8 text: what the name takes on screen.
size_t characterCount(std::string_view utf8);
