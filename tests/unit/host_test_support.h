// Test helpers for the host machine: a scratch directory per test, file helpers, and a
// fixture that starts each test on a fresh machine in its own empty directory.
#pragma once
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"

namespace host_test {

// A new empty directory that is the current directory while this object lives; it is
// removed, and the previous current directory restored, at the end.
class TempDirectory {
public:
    TempDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessarix-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline void writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + name);
}

// The file's bytes, or nothing when it does not exist.
inline std::optional<std::string> readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& name) { return std::filesystem::exists(name); }

// The names in the current directory.
inline std::set<std::string> directoryNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs `body`, which is expected to end the program through dosExit; gives the exit
// code, or -1 when `body` returned instead.
inline int exitCodeOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const host::ProgramExit& exit) {
        return exit.code;
    }
    return -1;
}

// Each test on a fresh machine (as at program start) in its own empty directory.
class HostMachineTest : public ::testing::Test {
protected:
    void SetUp() override { host::resetMachine(); }
    void TearDown() override { host::resetMachine(); }

    TempDirectory directory_;
};

}  // namespace host_test

namespace host {

// A cell as a failure shows it: the character as the screen draws it, and both bytes.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    char bytes[24];
    snprintf(bytes, sizeof bytes, " (%02Xh in %02Xh)", cell.character, cell.attribute);
    *out << "'" << cp437ToUtf8(std::string(1, char(cell.character))) << "'" << bytes;
}

}  // namespace host
