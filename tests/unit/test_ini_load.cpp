// Unit tests of loadCatalog: reading TESSARIX.INI, the 32 KB cut, trailing Ctrl-Z, the
// file-level messages and their order, and the failures of the DOS calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/ini_load.h"
#include "tests/unit/catalog_test_support.h"
#include "tests/unit/host_test_support.h"

namespace {

using catalog_test::freshCatalog;
using catalog_test::freshLog;
using catalog_test::readLogFile;
using host_test::writeFile;

const std::string kReadError = "Lesefehler bei der INI";
const std::string kTooLarge = "INI größer als 32 KB - Rest wird ignoriert";
const std::string kHasNul = "Null-Zeichen (Code 0) - INI vermutlich beschädigt";
const std::string kNotCrlf = "Zeilenenden nicht durchgehend CRLF (DOS-Standard)";
const std::string kNoFinalNewline = "Datei endet ohne Zeilenumbruch";
const std::string kNotUtf8 = "INI ist nicht UTF-8 - bitte als UTF-8 speichern";

const std::string kHeader = "[A]\r\n";  // 5 bytes

// A command line of exactly `size` bytes (at least 7), CR LF included.
std::string commandLine(size_t size) { return "echo " + std::string(size - 7, 'x') + "\r\n"; }

// "[A]" and command lines up to exactly `size` bytes, every line ended by CR LF.
std::string iniOfSize(size_t size) { return kHeader + commandLine(size - kHeader.size()); }

class LoadCatalogTest : public host_test::HostMachineTest {
protected:
    bool load() { return loadCatalog(*catalog, log); }

    // The messages filed at file level before the first line message, after checking
    // that each is right-aligned in a field of lineNumberWidth + 6.
    std::vector<std::string> fileLevelMessages() {
        finishLog(log);
        std::vector<std::string> messages;
        const std::string label = std::string(log.lineNumberWidth + 1, ' ') + "Datei: ";
        for (const std::string& line : readLogFile()) {
            if (line.compare(line.find_first_not_of(' '), 6, "Zeile ") == 0) break;
            EXPECT_EQ(line.substr(0, label.size()), label) << line;
            messages.push_back(line.substr(label.size()));
        }
        return messages;
    }

    std::unique_ptr<Catalog> catalog = freshCatalog();
    DiagLog log = freshLog();
};

struct LoadCase {
    const char* what;
    std::string ini;
    uint16_t storedEnd;
    uint16_t textEnd;
    bool tooLarge;
    std::vector<std::string> messages;  // file level, in order
};

// The byte at 32767 is the CR of a CR LF whose LF was not read: the line before it is the
// last complete one.
std::string crLfAcrossTheBufferEnd() {
    std::string ini = iniOfSize(32700) + "echo " + std::string(32767 - 32700 - 5, 'y') + "\r\n";
    ini += "[Z]\r\n";
    return ini + commandLine(40000 - ini.size());
}

// clang-format off
std::vector<LoadCase> loadCases() {
    return {
        {"empty", "", 0, 0, false, {}},
        {"only Ctrl-Z", "\x1a\x1a\x1a\x1a", 4, 0, false, {}},
        {"Ctrl-Z after the last line", kHeader + "\x1a\x1a\x1a", 8, 5, false, {}},
        {"Ctrl-Z inside stays text", kHeader + "\x1a\r\n\x1a", 9, 8, false, {}},
        {"a bad byte hidden by Ctrl-Z is still a cut-short sequence",
         kHeader + "\xC3\x1a", 7, 6, false, {kNoFinalNewline, kNotUtf8}},
        {"exactly 32768 bytes", iniOfSize(32768), 32768, 32768, false, {}},
        {"exactly 32768 bytes, a lone CR last", iniOfSize(32767) + "\r", 32768, 32768, false,
         {kNotCrlf}},
        {"one byte too many", iniOfSize(32700) + commandLine(69), 32700, 32700, true, {kTooLarge}},
        {"CR LF across the buffer end", crLfAcrossTheBufferEnd(), 32700, 32700, true, {kTooLarge}},
        {"LF as the buffer's last byte", iniOfSize(32768) + commandLine(40000 - 32768), 32768,
         32768, true, {kTooLarge}},
        {"no line end in the first 32768 bytes",
         std::string(33000, 'x') + "\r\n" + commandLine(40000 - 33002), 0, 0, true, {kTooLarge}},
        {"a lone CR is the last line end kept",
         kHeader + "echo " + std::string(30000 - 11, 'x') + "\r" + std::string(10000, 'x'), 30000,
         30000, true, {kTooLarge, kNotCrlf}},
        {"census messages in flag order, then UTF-8",
         std::string("[A]\n\0\xFF", 6), 6, 6, false, {kHasNul, kNotCrlf, kNoFinalNewline, kNotUtf8}},
        {"too large first, then the census of the kept text",
         std::string("[A]\n\0\xC0\n", 7) + commandLine(40000 - 7), 7, 7, true,
         {kTooLarge, kHasNul, kNotCrlf, kNotUtf8}},
        {"a BOM at the start is UTF-8", "\xEF\xBB\xBF" + kHeader, 8, 8, false, {}},
        {"umlauts are UTF-8", "[Spiel mit \xC3\xA4]\r\n", 16, 16, false, {}},
    };
}
// clang-format on

TEST_F(LoadCatalogTest, KeepsTheTextAndReportsTheFileLevelProblems) {
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.what);
        catalog = freshCatalog();
        log = freshLog();
        writeFile("TESSARIX.INI", c.ini);
        ASSERT_TRUE(load());
        EXPECT_EQ(catalog->storedEnd, c.storedEnd);
        EXPECT_EQ(catalog->textEnd, c.textEnd);
        EXPECT_EQ(catalog->iniTooLarge, c.tooLarge);
        EXPECT_EQ(std::string(catalog->iniBuffer, catalog->iniBuffer + catalog->storedEnd),
                  c.ini.substr(0, c.storedEnd));
        EXPECT_EQ(fileLevelMessages(), c.messages);
        EXPECT_EQ(host::openHandles(), 0u);  // the INI, and the log after finishLog
    }
}

TEST_F(LoadCatalogTest, AnEmptyIniLoadsWithoutAnyDiagnostic) {
    writeFile("TESSARIX.INI", "");
    ASSERT_TRUE(load());
    EXPECT_EQ(log.diagnosticCount, 0);
    EXPECT_EQ(log.lineNumberWidth, 1);
    EXPECT_EQ(catalog->entryCount, 0);
}

TEST_F(LoadCatalogTest, HandsOnlyTheKeptTextToTheParser) {
    // "[Z]" stands after the cut, so only "[A]" becomes an entry.
    writeFile("TESSARIX.INI", crLfAcrossTheBufferEnd());
    ASSERT_TRUE(load());
    EXPECT_EQ(catalog->entryCount, 1);
    EXPECT_EQ(catalog_test::displayName(*catalog, 1), "A");
}

TEST_F(LoadCatalogTest, SetsTheLabelWidthFromTheLineCount) {
    // Ten lines, the last without a line end: the "Datei" label gets three spaces.
    std::string ini = kHeader;
    for (int i = 0; i < 8; ++i) ini += "echo\r\n";
    writeFile("TESSARIX.INI", ini + "echo");
    ASSERT_TRUE(load());
    EXPECT_EQ(log.lineNumberWidth, 2);
    finishLog(log);
    const std::vector<std::string> lines = readLogFile();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "   Datei: " + kNoFinalNewline);
}

TEST_F(LoadCatalogTest, TheLabelWidthIsTheDigitsOfTheLineCount) {
    struct Case {
        std::string ini;
        uint8_t width;
    } cases[] = {
        {"", 1},
        {std::string(9 * 2, ' '), 1},
        {"\r\n", 1},
        {std::string(9, '\n'), 1},
        {std::string(10, '\n'), 2},
        {std::string(99, '\n'), 2},
        {std::string(100, '\n'), 3},
        {std::string(9999, '\n'), 4},
        {std::string(10000, '\n'), 5},
        {std::string(32768, '\n'), 5},  // the most lines a full buffer can hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini.size());
        catalog = freshCatalog();
        log = freshLog();
        writeFile("TESSARIX.INI", c.ini);
        ASSERT_TRUE(load());
        EXPECT_EQ(log.lineNumberWidth, c.width);
        finishLog(log);
    }
}

TEST_F(LoadCatalogTest, AFailingReadFailsWithOneLogLine) {
    std::string ini;
    for (int i = 0; i < 20; ++i) ini += "[T" + std::to_string(i) + "]\r\n";
    writeFile("TESSARIX.INI", ini);
    host::addFault(host::FaultOp::Read, "TESSARIX.INI");
    EXPECT_FALSE(load());
    finishLog(log);
    EXPECT_EQ(host::openHandles(), 0u);
    EXPECT_EQ(host_test::readFile("TESSARIX.LOG"),
              "TESSARIX.INI - DIAGNOSE\r\n\r\n  Datei: " + kReadError + "\r\n");
}

TEST_F(LoadCatalogTest, AnIniThatCannotBeOpenedFailsWithoutADiagnostic) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "open refused" : "no INI");
        log = freshLog();
        if (present) {
            writeFile("TESSARIX.INI", kHeader);
            host::addFault(host::FaultOp::Open, "TESSARIX.INI");
        }
        EXPECT_FALSE(load());
        EXPECT_EQ(log.diagnosticCount, 0);
        EXPECT_FALSE(host_test::fileExists("TESSARIX.LOG"));
    }
}

TEST_F(LoadCatalogTest, AFailingCloseIsIgnored) {
    writeFile("TESSARIX.INI", kHeader);
    host::addFault(host::FaultOp::Close, "TESSARIX.INI");
    ASSERT_TRUE(load());
    EXPECT_EQ(catalog->textEnd, 5);
    EXPECT_EQ(log.diagnosticCount, 0);
}

// Without the file size, a full buffer may hide an unread tail; saving marks from such a
// text would lose it, so it counts as too large. A short read reached the end of the file.
TEST_F(LoadCatalogTest, AFailingSizeQueryCountsAsTooLargeOnlyAfterAFullRead) {
    struct Case {
        const char* what;
        std::string ini;
        uint16_t storedEnd;
        bool tooLarge;
        std::vector<std::string> messages;
    } cases[] = {
        {"40000 bytes", iniOfSize(32700) + commandLine(40000 - 32700), 32700, true, {kTooLarge}},
        {"exactly 32768 bytes", iniOfSize(32768), 32768, true, {kTooLarge}},
        {"32767 bytes", iniOfSize(32767), 32767, false, {}},
        {"a small file", kHeader + "echo\r\n", 11, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::resetMachine();
        host::addFault(host::FaultOp::Seek, "TESSARIX.INI");
        catalog = freshCatalog();
        log = freshLog();
        writeFile("TESSARIX.INI", c.ini);
        ASSERT_TRUE(load());
        EXPECT_EQ(catalog->iniTooLarge, c.tooLarge);
        EXPECT_EQ(catalog->storedEnd, c.storedEnd);
        EXPECT_EQ(fileLevelMessages(), c.messages);
        EXPECT_EQ(host::openHandles(), 0u);
    }
}

}  // namespace
