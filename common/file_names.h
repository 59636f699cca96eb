// The files the program works with, all in the current directory; one copy of each name.
#pragma once

inline constexpr char kIniFileName[] = "TESSARIX.INI";
inline constexpr char kTmpFileName[] = "TESSARIX.TMP";
inline constexpr char kLogFileName[] = "TESSARIX.LOG";
inline constexpr char kLaunchFileName[] = "_RUN.BAT";
