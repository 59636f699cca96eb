// Tests of the section grammar: which lines become entries, what their names, groups,
// genres, marks and bodies are, and what the parse writes to the log, in which order.
#include <gtest/gtest.h>

#include <cctype>
#include <numeric>
#include <string>
#include <vector>

#include "tests/unit/catalog_invariants.h"
#include "tests/unit/catalog_test_support.h"

namespace {

using namespace catalog_test;

// Parses small INI texts and compares the resulting entries, bodies and log lines with results
// written out by hand. Tables of cases drive the grammar, body and line length tests, while the
// tests of the full tables and the full name store build their texts in loops, since they need
// exact counts of entries, genres or bytes. Most parses also pass through expectSoundCatalogue,
// which relies on catalogInvariantViolations. The last part therefore damages a well-formed
// catalogue in known ways to show that this checker notices.
const std::string kBom = "\xEF\xBB\xBF";

// The log texts, written out here on their own so that a typo in the program shows.
namespace msg {
const char* const Bom = "Unsichtbare Kennung (BOM) am Zeilenanfang";
const char* const TooManyMarks = "Mehr als 3 Marker-Zeichen - Zeile verworfen";
const char* const TextAfter = "Text nach ']' am Zeilenende - Zeile verworfen";
const char* const NoClosing = "'[' ohne schließendes ']' - Zeile verworfen";
const char* const Extra = "Zusätzliche '[' oder ']' im Sektionsnamen";
const char* const Dash = "'[-' mit Zusatztext - gilt als Titel";
const char* const MarksOnEnd = "Marker an '[-]' - wird ignoriert";
const char* const NoOpenGroup = "'[-]' ohne offene Gruppe - wird ignoriert";
// The numbers inside the texts are plain characters: 128 here goes with kMaxEntries and 16 in
// TooManyGenres with kMaxGenres, so changing a constant means changing its text too.
const char* const TooManyEntries = "Mehr als 128 Einträge - Rest wird ignoriert";
const char* const Empty = "Leerer Sektionsname";
const char* const BlankName = "Sektionsname nur aus Leerzeichen/Tabs";
// This can come together with BlankName: "[ ]" is blank as a whole and also has a blank at the
// bracket, and logs both, BlankName first.
const char* const BlankEdge = "Leerzeichen direkt nach '[' oder vor ']'";
const char* const Several = "Mehrere ';' im Titel - ab dem ersten gilt Genre";
const char* const GroupGenre = "Genre an einer Gruppenzeile - nicht erlaubt";
const char* const GroupMarks = "Marker an einer Gruppenzeile - wird ignoriert";
const char* const Nested = "Verschachtelte Gruppe - innere überschreibt äußere";
const char* const StoreFull = "Namensspeicher voll - Name gekürzt oder Genre entfällt";
const char* const TooManyGenres = "Mehr als 16 Genres - Genre wird ignoriert";
const char* const Before = "Inhalt vor der ersten Sektion - wird ignoriert";
const char* const AfterEnd = "Inhalt nach [-] vor nächster Sektion - ignoriert";
const char* const UnderGroup = "Inhalt unter einer Gruppenzeile - wird ignoriert";
const char* const LongLine = "Batch-Zeile länger als 127 Zeichen - DOS-Grenze";
// Logged with line number 0, because it belongs to the end of the text and not to a line of it.
const char* const NotClosed = "Gruppe nicht geschlossen - [-] fehlt am Datei-Ende";
const char* const ControlChar = "Steuerzeichen im Sektionsnamen";
const char* const UnknownChar = "Unbekanntes Sonderzeichen - wird als ? angezeigt";
}  // namespace msg

// Group number 0 means no group and an empty genre text means no genre. Entry numbers start at 1,
// so 0 cannot be mistaken for a real group.
EntrySummary title(std::string name, std::string genre = "", MarkerLevel marks = 0) {
    return {Title, std::move(name), 0, std::move(genre), marks};
}
// `group` is the entry number of the group's header, not a running count of groups: in "[+A]",
// "[T1]", "[+B]", "[T2]" the title T2 belongs to group 3.
EntrySummary grouped(std::string name, EntryNumber group, std::string genre = "", MarkerLevel marks = 0) {
    return {GroupedTitle, std::move(name), group, std::move(genre), marks};
}
// A group has no genre, marks or parent, even when its header line tries to give it some: "[+H]!"
// yields the group H with 0 marks, and "[+G;x]" keeps ";x" as part of its name.
EntrySummary group(std::string name) { return {Group, std::move(name), 0, "", 0}; }

// Without overflow every byte of the name store belongs to a name or a kept genre.
unsigned storedBytes(const Catalog& c) {
    unsigned total = 0;
    // Entries and genres are both numbered from 1, so the loops skip slot 0 and include the count
    // itself.
    for (unsigned n = 1; n <= c.entryCount; ++n) total += c.entries[n].nameLength;
    for (unsigned g = 1; g <= c.genreCount; ++g) total += c.genres[g].length;
    return total;
}

// Everything a parse must leave true, whatever the text.
void expectSoundCatalogue(const ParsedText& parsed, const std::string& ini) {
    const Catalog& c = *parsed.catalog;
    // Comparing with an empty vector instead of asking for empty() makes a failure print the
    // violations found.
    EXPECT_EQ(catalogInvariantViolations(c), std::vector<std::string>{});
    // The comparison runs to storedEnd, not textEnd, so that trailing Ctrl-Z bytes, which the
    // parse leaves out of the text, are checked as well.
    EXPECT_EQ(std::string(c.iniBuffer, c.iniBuffer + c.storedEnd), ini) << "the INI buffer was written";
}

// ---- The grammar, line by line ----

struct GrammarCase {
    // Also the source of the test's name, through caseName, so two cases of one suite must differ
    // in more than punctuation.
    const char* what;
    std::string ini;
    // In catalogue order, which is the order of the header lines. Headers that are thrown away and
    // "[-]" lines leave no entry.
    std::vector<EntrySummary> entries;
    std::vector<LogLine> log;
    // GoogleTest finds this friend through its argument type and prints the description; without
    // it a failure would show the struct as raw bytes.
    friend void PrintTo(const GrammarCase& c, std::ostream* out) { *out << c.what; }
};

class SectionGrammarTest : public CatalogTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(SectionGrammarTest, EntriesAndLog) {
    const GrammarCase& c = GetParam();
    const ParsedText parsed = parseText(c.ini);
    EXPECT_EQ(parsed.entries, c.entries);
    // The order is compared too, also within one line. For a title the messages on the form of the
    // header come first, then those on the name, then those on the genre, as "[
    // \x01;\xE2\x82\xAC]" shows with BlankEdge, ControlChar and UnknownChar.
    EXPECT_EQ(parsed.logLines, logTexts(c.log));
    expectSoundCatalogue(parsed, c.ini);
    // A genre that is already known must not use up space again. With "[A;Puzzle]", "[B]",
    // "[C;Action]", "[D;puzzle]" the names take 4 bytes and the two genres 12, so 16 bytes are in
    // use; a second copy of PUZZLE would make it 22. The equation holds here because none of these
    // cases fills the store.
    EXPECT_EQ(parsed.catalog->nameStoreFree, storedBytes(*parsed.catalog))
        << "dropped text left in the store";
}

// Every case of this file is named by its `what`: the test list and a failure say what the
// case is about.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts just letters, digits and underscores in these names and rejects empty or
    // repeated ones. A run of other characters becomes one underscore, and none is put at the
    // start: "[-] closes the open group" gives "closes_the_open_group".
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have for bytes above 7Fh.
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        else if (!name.empty() && name.back() != '_') name += '_';
    return name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, SectionGrammarTest,
    ::testing::Values(
        GrammarCase{"empty text", "", {}, {}},
        GrammarCase{"only Ctrl-Z", "\x1a\x1a\x1a", {}, {}},
        GrammarCase{"blank lines and blanks around headers",
                    iniLines({"", "  [A]  \t", " \t ", "\t[B]!\t"}), {title("A"), title("B", "", 1)}, {}},
        GrammarCase{"every kind of line end counts one line",
                    "[A]\recho a\n[B\r\n\n[C\r", {title("A")}, {{3, msg::NoClosing}, {5, msg::NoClosing}}},

        // BOMs
        GrammarCase{"BOM before the first header", kBom + "[A]\r\n", {title("A")}, {{1, msg::Bom}}},
        GrammarCase{"a line of only a BOM is blank after its message",
                    iniLines({"[A]", kBom, "echo a"}), {title("A")}, {{2, msg::Bom}}},
        GrammarCase{"BOMs behind blanks and BOMs uncovered by trimming again give one message",
                    iniLines({" \t" + kBom + " " + kBom + kBom + "\t[A]"}), {title("A")}, {{1, msg::Bom}}},
        GrammarCase{"a BOM before stray content", iniLines({kBom + "echo x"}), {},
                    {{1, msg::Bom}, {1, msg::Before}}},

        // Marks and discarded headers
        GrammarCase{"marks", iniLines({"[A]!!", "[B]!! ", "[C]!!!", "[D]"}),
                    {title("A", "", 2), title("B", "", 2), title("C", "", 3), title("D")}, {}},
        GrammarCase{"headers that are thrown away",
                    iniLines({"[A] !!", "[B]!!!!", "[C", "[D]x", "[E]\x01", "[F!!", "[", "[!!!!"}), {},
                    {{1, msg::TextAfter}, {2, msg::TooManyMarks}, {3, msg::NoClosing}, {4, msg::TextAfter},
                     {5, msg::TextAfter}, {6, msg::NoClosing}, {7, msg::NoClosing}, {8, msg::NoClosing}}},
        GrammarCase{"commands after a thrown-away header are silent, at the top of the file too",
                    iniLines({"[A", "echo a", "[B]", "echo b", "[C]!!!!", "echo c"}), {title("B")},
                    {{1, msg::NoClosing}, {5, msg::TooManyMarks}}},
        GrammarCase{"a thrown-away header leaves the group open",
                    iniLines({"[+G]", "[A]", "[B", "[C]", "[-]"}), {group("G"), grouped("A", 1), grouped("C", 1)},
                    {{3, msg::NoClosing}}},
        GrammarCase{"extra brackets stay in the name", iniLines({"[a]b]", "[[c]", "[d[]!"}),
                    {title("a]b"), title("[c"), title("d[", "", 1)},
                    {{1, msg::Extra}, {2, msg::Extra}, {3, msg::Extra}}},

        // Group ends
        GrammarCase{"[-] closes the open group", iniLines({"[+G]", "[A]", "[-]", "[B]"}),
                    {group("G"), grouped("A", 1), title("B")}, {}},
        GrammarCase{"[-] without an open group and with marks", iniLines({"[-]", "[-]!", "[-]!!! "}), {},
                    {{1, msg::NoOpenGroup}, {2, msg::MarksOnEnd}, {2, msg::NoOpenGroup}, {3, msg::MarksOnEnd},
                     {3, msg::NoOpenGroup}}},
        GrammarCase{"[-] with marks closes the group", iniLines({"[+G]", "[-]!", "[A]"}), {group("G"), title("A")},
                    {{2, msg::MarksOnEnd}}},
        GrammarCase{"[-]!!!! is thrown away and the group stays open", iniLines({"[+G]", "[A]", "[-]!!!!", "[B]"}),
                    {group("G"), grouped("A", 1), grouped("B", 1)}, {{3, msg::TooManyMarks}, {0, msg::NotClosed}}},
        GrammarCase{"[- with more text is a title",
                    iniLines({"[-x]", "[- ]", "[-]x]", "[-+G]"}), {title("-x"), title("-"), title("-]x"), title("-+G")},
                    {{1, msg::Dash}, {2, msg::Dash}, {2, msg::BlankEdge}, {3, msg::Extra}, {3, msg::Dash},
                     {4, msg::Dash}}},
        GrammarCase{"a [- title joins the open group", iniLines({"[+G]", "[-x]", "[A;RPG]!"}),
                    {group("G"), grouped("-x", 1), grouped("A", 1, "RPG", 1)}, {{2, msg::Dash}, {0, msg::NotClosed}}},

        // Title names and genres
        GrammarCase{"empty and blank names", iniLines({"[]", "[;]", "[ ]", "[\t]!"}),
                    {title(""), title(""), title(""), title("", "", 1)},
                    {{1, msg::Empty}, {2, msg::Empty}, {3, msg::BlankName}, {3, msg::BlankEdge},
                     {4, msg::BlankName}, {4, msg::BlankEdge}}},
        GrammarCase{"leading blanks stay, trailing ones and those around ; go",
                    iniLines({"[ Maze]", "[Maze ; Puzzle]", "[Maze\t]", "[A;\tRPG\t]"}),
                    {title(" Maze"), title("Maze", "PUZZLE"), title("Maze"), title("A", "RPG")},
                    {{1, msg::BlankEdge}, {3, msg::BlankEdge}, {4, msg::BlankEdge}}},
        GrammarCase{"empty and blank genre texts", iniLines({"[X;]", "[Y; ]"}), {title("X"), title("Y")},
                    {{1, msg::Empty}, {2, msg::BlankEdge}, {2, msg::BlankName}}},
        GrammarCase{"further ; belong to the genre", iniLines({"[Cave;action ;x]", "[Mine;;]"}),
                    {title("Cave", "ACTION ;X"), title("Mine", ";")}, {{1, msg::Several}, {2, msg::Several}}},
        GrammarCase{"a blank name part with a genre", iniLines({"[ ;RPG]"}), {title("", "RPG")},
                    {{1, msg::BlankName}, {1, msg::BlankEdge}}},
        GrammarCase{"genres are numbered in order of first appearance",
                    iniLines({"[A;Puzzle]", "[B]", "[C;Action]", "[D;puzzle]"}),
                    {title("A", "PUZZLE"), title("B"), title("C", "ACTION"), title("D", "PUZZLE")}, {}},
        GrammarCase{"title messages in order: BOM, brackets, dash, names",
                    iniLines({kBom + "[-] ;]"}), {title("-]")},
                    {{1, msg::Bom}, {1, msg::Extra}, {1, msg::Dash}, {1, msg::Empty}}},
        GrammarCase{"form messages come before those of the name, then those of the genre",
                    iniLines({"[ \x01;\xE2\x82\xAC]"}), {title(" \x01", "?")},
                    {{1, msg::BlankEdge}, {1, msg::ControlChar}, {1, msg::UnknownChar}}},

        // Groups
        GrammarCase{"group messages in order", iniLines({"[+A]", "[+ ;x ]!"}), {group("A"), group(" ;x")},
                    {{2, msg::GroupMarks}, {2, msg::Nested}, {2, msg::GroupGenre}, {2, msg::BlankEdge},
                     {0, msg::NotClosed}}},
        GrammarCase{"empty and blank group names", iniLines({"[+]", "[-]", "[+ \t]", "[-]"}), {group(""), group("")},
                    {{1, msg::Empty}, {3, msg::BlankName}, {3, msg::BlankEdge}}},
        GrammarCase{"a group keeps its ; and drops its marks", iniLines({"[+G;x]", "[-]", "[+H]!", "[-]"}),
                    {group("G;x"), group("H")}, {{1, msg::GroupGenre}, {3, msg::GroupMarks}}},
        GrammarCase{"a group header replaces the open group", iniLines({"[+A]", "[T1]", "[+B]", "[T2]"}),
                    {group("A"), grouped("T1", 1), group("B"), grouped("T2", 3)},
                    {{3, msg::Nested}, {0, msg::NotClosed}}},
        GrammarCase{"groups without titles", iniLines({"[+A]", "[+B]", "[-]", "[+C]", "[-]", "[T]", "[+D]"}),
                    {group("A"), group("B"), group("C"), title("T"), group("D")},
                    {{2, msg::Nested}, {0, msg::NotClosed}}},

        // Content outside a title
        GrammarCase{"stray commands before the first header: one message",
                    iniLines({"; comment", "", "echo 1", "echo 2", "[A]"}), {title("A")}, {{3, msg::Before}}},
        GrammarCase{"stray commands after [-]: one message, the next title ends the silence",
                    iniLines({"[+G]", "[A]", "[-]", "echo 1", "echo 2", "[B]", "echo 3"}),
                    {group("G"), grouped("A", 1), title("B")}, {{4, msg::AfterEnd}}},
        GrammarCase{"stray commands under a group header; passive lines are silent",
                    iniLines({"[+G]", "; comment", "rem x", "\x01" "echo", "echo 1", "echo 2", "[A]"}),
                    {group("G"), grouped("A", 1)}, {{5, msg::UnderGroup}, {0, msg::NotClosed}}},
        GrammarCase{"a control character before a header or a command",
                    iniLines({"\x01" "echo x", "\x01[A]"}), {title("A")}, {}},
        GrammarCase{"a closing bracket alone is content", iniLines({"]"}), {}, {{1, msg::Before}}}),
    caseName<GrammarCase>);
// clang-format on

// ---- Bodies ----

struct BodyCase {
    const char* what;
    std::string ini;
    // Groups count as entries as well, so in "[+G]", "[A]" the body of A is that of entry 2.
    EntryNumber entry;
    // The exact bytes, line ends included. A last line without a line end has none here either,
    // and an entry without commands has an empty body.
    std::string body;
    friend void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.what; }
};

class BodyTest : public CatalogTest, public ::testing::WithParamInterface<BodyCase> {};

// The end of a body moves forward at command lines alone. Blank lines, lines starting with ';' or
// a control character, and rem lines in either case are passive: they are kept when a command
// follows and dropped when none does. REMARK counts as a command because rem has to be a whole
// word.
TEST_P(BodyTest, BodyIsTheTextUpToTheLastCommandLine) {
    const BodyCase& c = GetParam();
    const ParsedText parsed = parseText(c.ini);
    // Stops the test here, since a slot above entryCount holds no parsed entry to compare.
    ASSERT_GE(parsed.catalog->entryCount, c.entry);
    EXPECT_EQ(bodyText(*parsed.catalog, c.entry), c.body);
    expectSoundCatalogue(parsed, c.ini);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyTest,
    ::testing::Values(
        BodyCase{"passive lines between commands are inside, those after the last are not",
                 iniLines({"[A]", "echo a", ";c", "", "echo b", ";d", "[B]"}), 1, "echo a\r\n;c\r\n\r\necho b\r\n"},
        BodyCase{"only passive lines give no body", iniLines({"[A]", "; x", "rem y", "  ", "\x01" "echo"}), 1, ""},
        BodyCase{"REMARK is a command, rem is not", iniLines({"[A]", "rem x", "REMARK", "REM"}), 1,
                 "rem x\r\nREMARK\r\n"},
        BodyCase{"a last command without a line end reaches the end of the text", "[A]\r\necho a", 1, "echo a"},
        BodyCase{"trailing Ctrl-Z is not part of the body", "[A]\r\necho a\x1a\x1a", 1, "echo a"},
        BodyCase{"every kind of line end", "[A]\recho a\necho b\r", 1, "echo a\necho b\r"},
        BodyCase{"a thrown-away header ends the body", iniLines({"[A]", "echo a", "[B", "echo b"}), 1, "echo a\r\n"},
        BodyCase{"[-] ends the body", iniLines({"[+G]", "[A]", "echo a", "[-]", "echo b"}), 2, "echo a\r\n"},
        BodyCase{"a grouped title has a body", iniLines({"[+G]", "[A]", "echo a", "[B]"}), 2, "echo a\r\n"},
        BodyCase{"a command behind a BOM is in the body", iniLines({"[A]", kBom + "echo a"}), 1,
                 kBom + "echo a\r\n"},
        BodyCase{"a group has no body", iniLines({"[+G]", "echo a"}), 1, ""}),
    caseName<BodyCase>);
// clang-format on

class BodyPositionTest : public CatalogTest {};

// The offsets count bytes from 0. "[A]" with CRLF takes 5 bytes, so the body of A starts at 5;
// "[B]" with a single LF takes 4 more, so the body of B starts at 9. The CR after "echo" belongs
// to that body and makes its length 5.
TEST_F(BodyPositionTest, BodyStartsAfterTheHeaderLineEnd) {
    const ParsedText parsed = parseText("[A]\r\n[B]\necho\r[C]");
    const Catalog& c = *parsed.catalog;
    ASSERT_EQ(c.entryCount, 3);
    EXPECT_EQ(c.entries[1].bodyStart, 5);
    EXPECT_EQ(c.entries[2].bodyStart, 9);
    EXPECT_EQ(c.entries[2].bodyLength, 5);
    // A header on the last line: the body starts, empty, at the end of the text.
    EXPECT_EQ(c.entries[3].bodyStart, c.textEnd);
    EXPECT_EQ(c.entries[3].bodyLength, 0);
}

TEST_F(BodyPositionTest, HeaderBeforeCtrlZStartsItsBodyAtTextEnd) {
    const ParsedText parsed = parseText("[A]\r\n\x1a\x1a\x1a");
    const Catalog& c = *parsed.catalog;
    // The five bytes of "[A]" and its CRLF are the text. The three Ctrl-Z bytes are counted in
    // storedEnd alone, which gives 8.
    EXPECT_EQ(c.textEnd, 5);
    EXPECT_EQ(c.storedEnd, 8);
    ASSERT_EQ(c.entryCount, 1);
    EXPECT_EQ(c.entries[1].bodyStart, 5);
    EXPECT_EQ(c.entries[1].bodyLength, 0);
}

// Whatever lies beyond textEnd is never looked at.
TEST_F(BodyPositionTest, StopsAtTextEndWhateverFollows) {
    // "echo a" occupies bytes 5 to 10 and "[B]" bytes 13 to 15. A text end of 7 therefore leaves
    // "ec" as the last line, and one of 15 leaves "[B" without its closing bracket, although the
    // bracket is still in the buffer right behind.
    const std::string ini = iniLines({"[A]", "echo a", "[B]"});
    struct Case {
        uint16_t textEnd;
        std::vector<EntrySummary> entries;
        std::vector<LogLine> log;
        std::string bodyOfA;
    };
    const Case cases[] = {
        {7, {title("A")}, {}, "ec"},                              // inside "echo a"
        {15, {title("A")}, {{3, msg::NoClosing}}, "echo a\r\n"},  // inside "[B]"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textEnd);
        host::resetMachine();
        // Does the steps of a parse by hand, because the text end has to be changed between
        // filling the buffer and parsing it.
        ParsedText parsed{freshCatalog(), freshLog(), {}, {}};
        putIniText(*parsed.catalog, ini);
        parsed.catalog->textEnd = c.textEnd;
        // Taken after the text end is lowered and before parseSections, which may write the first
        // message.
        parsed.log.lineNumberWidth = lineNumberWidthOf(*parsed.catalog);
        parseSections(*parsed.catalog, parsed.log);
        // The log has to be finished before readLogMessages reads it back.
        finishLog(parsed.log);
        EXPECT_EQ(entrySummaries(*parsed.catalog), c.entries);
        EXPECT_EQ(readLogMessages(), logTexts(c.log));
        EXPECT_EQ(bodyText(*parsed.catalog, 1), c.bodyOfA);
    }
}

// ---- The 127-byte limit of a batch line ----

struct LongLineCase {
    const char* what;
    std::string line;                   // the body line, with its line end when it has one
    std::vector<const char*> messages;  // on that line, line 2
    friend void PrintTo(const LongLineCase& c, std::ostream* out) { *out << c.what; }
};

class LongLineTest : public CatalogTest, public ::testing::WithParamInterface<LongLineCase> {};

// The length is that of the whole line without its line end, so blanks before and after the
// command count: a tab and 126 bytes make 127 and pass, 126 bytes and two blanks make 128 and are
// reported. Counting starts behind a BOM, which leaves out the BOM and any blanks before it.
TEST_P(LongLineTest, ReportsCommandsLongerThan127Bytes) {
    const LongLineCase& c = GetParam();
    const ParsedText parsed = parseText("[A]\r\n" + c.line);
    std::vector<LogLine> expected;
    for (const char* m : c.messages) expected.push_back({2, m});
    EXPECT_EQ(parsed.logLines, logTexts(expected));
    // The line stays in the body either way.
    EXPECT_EQ(bodyText(*parsed.catalog, 1), c.line);
}

// `length` must be at least 5, the size of "echo "; the unsigned subtraction would wrap round
// below that. command(128) is "echo " and 123 times x.
std::string command(size_t length) { return "echo " + std::string(length - 5, 'x'); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lengths, LongLineTest,
    ::testing::Values(
        LongLineCase{"127 bytes pass", command(127) + "\r\n", {}},
        LongLineCase{"128 bytes are reported", command(128) + "\r\n", {msg::LongLine}},
        LongLineCase{"128 bytes at the end of the text", command(128), {msg::LongLine}},
        LongLineCase{"a blank before the command counts", " " + command(127) + "\r\n", {msg::LongLine}},
        LongLineCase{"a tab before a 126-byte command gives 127", "\t" + command(126) + "\r\n", {}},
        LongLineCase{"blanks after the command count", command(126) + "  \r\n", {msg::LongLine}},
        LongLineCase{"a BOM before the command does not count", kBom + command(127) + "\r\n", {msg::Bom}},
        LongLineCase{"blanks with a BOM behind them do not count", "  " + kBom + command(127) + "\r\n", {msg::Bom}},
        LongLineCase{"a BOM before 128 bytes", kBom + command(128) + "\r\n", {msg::Bom, msg::LongLine}}),
    caseName<LongLineCase>);
// clang-format on

TEST_F(LongLineTest, OnlyBodyCommandsAreMeasured) {
    // The long lines stand before the first section, in a comment and under a group header, so
    // none is a command in a title's body. The first and last are reported as stray content and
    // not for their length. TEST_F can use this parameterised fixture as long as it does not call
    // GetParam.
    const ParsedText parsed =
        parseText(iniLines({command(200), "[A]", ";" + std::string(200, 'c'), "[+G]", command(200)}));
    EXPECT_EQ(parsed.logLines, logTexts({{1, msg::Before}, {5, msg::UnderGroup}, {0, msg::NotClosed}}));
}

// ---- Full tables and a full name store ----

class CatalogLimitsTest : public CatalogTest {};

// Pads to three digits, so numbered("T", 7) is "T007" and the result is always one length for one
// prefix. `n` must not exceed 999, or the unsigned subtraction wraps round.
std::string numbered(const char* prefix, unsigned n) {
    std::string digits = std::to_string(n);
    return prefix + std::string(3 - digits.size(), '0') + digits;
}

// A name of exactly `length` bytes (at least 4), different for each `n`.
std::string nameOfLength(unsigned n, size_t length) {
    std::string name = numbered("N", n);
    // The number sits in the first 4 bytes, so names stay different even at the shortest length.
    // nameOfLength(999, 30) is "N999" and 26 times x.
    return name + std::string(length - name.size(), 'x');
}

TEST_F(CatalogLimitsTest, The129thHeaderEndsTheParse) {
    std::vector<std::string> lines{"[+G]"};
    // Starts at 2 because the group is entry 1, so that each title's number is also its entry and
    // line number.
    for (unsigned n = 2; n <= kMaxEntries; ++n) lines.push_back("[" + numbered("T", n) + "]");
    // Lines 129 on: a header that is thrown away is still read, the next entry is not.
    for (const char* line : {"[Z", "[Extra]", "echo x", "[", "[More]"}) lines.push_back(line);
    std::string ini;
    for (const std::string& line : lines) ini += line + "\r\n";

    const ParsedText parsed = parseText(ini);
    const Catalog& c = *parsed.catalog;
    ASSERT_EQ(c.entryCount, kMaxEntries);
    EXPECT_EQ(parsed.entries.back(), grouped("T128", 1));
    // The group is still open, but the end of the text was never reached.
    EXPECT_EQ(parsed.logLines, logTexts({{129, msg::NoClosing}, {130, msg::TooManyEntries}}));
    expectSoundCatalogue(parsed, ini);
}

TEST_F(CatalogLimitsTest, The17thGenreIsDroppedWhileKnownGenresStillCount) {
    std::string ini;
    for (unsigned n = 1; n <= 17; ++n) ini += "[" + numbered("T", n) + ";" + numbered("g", n) + "]\r\n";
    ini += iniLines({"[X;G001]", "[Y;g017]"});

    const ParsedText parsed = parseText(ini);
    const Catalog& c = *parsed.catalog;
    EXPECT_EQ(c.genreCount, kMaxGenres);
    ASSERT_EQ(c.entryCount, 19);
    EXPECT_EQ(c.entries[16].genreNumber, 16);
    // The title itself stays in the list; genre number 0 means it has none.
    EXPECT_EQ(c.entries[17].genreNumber, 0);
    EXPECT_EQ(c.entries[18].genreNumber, 1);
    EXPECT_EQ(c.entries[19].genreNumber, 0);
    EXPECT_EQ(genreName(c, 1), "G001");
    EXPECT_EQ(parsed.logLines, logTexts({{17, msg::TooManyGenres}, {19, msg::TooManyGenres}}));
    // The 17 names of 4 bytes, X and Y, and 16 genres of 4 bytes make 68 + 2 + 64 = 134 bytes.
    // Either refused copy of G017 would add 4 if it were not released.
    EXPECT_EQ(c.nameStoreFree, storedBytes(c)) << "a dropped genre kept its bytes";
    expectSoundCatalogue(parsed, ini);
}

// Titles without genres whose names take exactly `bytes` bytes of the name store.
std::string fillerTitles(unsigned bytes, unsigned& lines) {
    // `lines` is counted up from the caller's value, not set, so lines already written stay
    // included. `bytes` must be 0 or at least 4, the shortest name nameOfLength can make.
    std::string ini;
    // Numbering from 1 leaves N000 free for a title the caller puts in front.
    for (unsigned n = 1; bytes != 0; ++n, ++lines) {
        // Keeps the rest from ending up at 1 to 3 bytes, too short for a name. The longest name is
        // 70 bytes: with 74 or more left a full one is taken, with 71 to 73 a short one of 4,
        // which leaves 67 to 69 for the last title. From 72 bytes the names are thus 4 and 68
        // long, where 70 would have left 2.
        const unsigned length = bytes >= kMaxNameChars + 4 ? kMaxNameChars
                                : bytes > kMaxNameChars    ? 4
                                                           : bytes;
        ini += "[" + nameOfLength(n, length) + "]\r\n";
        bytes -= length;
    }
    return ini;
}

TEST_F(CatalogLimitsTest, AFullNameStoreShortensOneNameAndEmptiesTheRest) {
    // Counts the title added on the next line, before fillerTitles adds its own.
    unsigned lines = 1;
    std::string ini = "[" + nameOfLength(0, kMaxNameChars) + ";RPG]\r\n";  // 73 bytes with its genre
    // Leaves exactly 20 free bytes for the title that overflows the store.
    ini += fillerTitles(kNameStoreSize - 73 - 20, lines);
    // Every line up to here holds one title, so this number serves as a line number and as an
    // entry number.
    const unsigned overflowLine = ++lines;
    ini += "[" + nameOfLength(999, 30) + ";RPG]\r\n";
    ini += iniLines({"[Next;RPG]", "[+G]", "[]", "[In;RPG]!", "[-]"});

    const ParsedText parsed = parseText(ini);
    const Catalog& c = *parsed.catalog;
    // The shortened name uses the store up to its last byte; nothing is given back, unlike with a
    // genre that does not fit.
    EXPECT_EQ(c.nameStoreFree, kNameStoreSize);
    ASSERT_EQ(c.entryCount, overflowLine + 4);
    const EntryNumber overflow = EntryNumber(overflowLine);
    EXPECT_EQ(displayName(c, overflow), nameOfLength(999, 30).substr(0, 20));
    // RPG is genre 1, but a genre's text has to be stored before it can be looked up.
    EXPECT_EQ(c.entries[1].genreNumber, 1);
    EXPECT_EQ(c.genreCount, 1);
    const std::vector<EntrySummary> tail(parsed.entries.end() - 5, parsed.entries.end());
    // Entries are still made when the store is full, with kind, group number and marks intact: the
    // last title keeps its one mark although its name is empty and its genre is gone.
    EXPECT_EQ(tail, (std::vector<EntrySummary>{title(nameOfLength(999, 30).substr(0, 20)), title(""),
                                               group(""), grouped("", EntryNumber(overflow + 2)),
                                               grouped("", EntryNumber(overflow + 2), "", 1)}));
    // A line gives one StoreFull message even when both its name and its genre find no room, as on
    // the overflowing line. "[]" has nothing to store and so reports just its empty name.
    EXPECT_EQ(parsed.logLines, logTexts({{uint16_t(overflowLine), msg::StoreFull},
                                         {uint16_t(overflowLine + 1), msg::StoreFull},
                                         {uint16_t(overflowLine + 2), msg::StoreFull},
                                         {uint16_t(overflowLine + 3), msg::Empty},
                                         {uint16_t(overflowLine + 4), msg::StoreFull}}));
    expectSoundCatalogue(parsed, ini);
}

TEST_F(CatalogLimitsTest, AGenreCutShortByTheFullStoreGivesItsBytesBack) {
    // Ten bytes stay free. N takes one, and the 20-byte genre can place 9 before the store is
    // full.
    unsigned lines = 0;
    std::string ini = fillerTitles(kNameStoreSize - 10, lines);
    ini += iniLines({"[N;" + std::string(20, 'g') + "]", "[Short]"});
    const ParsedText parsed = parseText(ini);
    // The 9 bytes the cut genre took are free again for the next name.
    EXPECT_EQ(parsed.entries.back(), title("Short"));
    EXPECT_EQ(parsed.entries.end()[-2], title("N"));
    EXPECT_EQ(parsed.logLines, logTexts({{uint16_t(lines + 1), msg::StoreFull}}));
    // Of the ten bytes N uses 1 and Short uses 5, which leaves 4. Had the cut genre kept its 9
    // bytes, Short would have found no room.
    EXPECT_EQ(parsed.catalog->nameStoreFree, kNameStoreSize - 4);
    expectSoundCatalogue(parsed, ini);
}

// "ß" is stored as one byte and grows to "SS" when the genre is normalised.
TEST_F(CatalogLimitsTest, AGenreWithoutRoomToGrowIsDropped) {
    struct Case {
        unsigned freeBefore;  // name store bytes left before the line "[N;ß]"
        std::string genre;
        std::vector<const char*> messages;
        // With 3 bytes before, N and the two letters S leave 0. With 2 before, N and the single
        // byte of ß fill the store, the second S does not fit, and the byte of ß is given back, so
        // 1 is left.
        uint16_t freeAfter;
    };
    const Case cases[] = {
        {3, "SS", {}, 0},              // name, ß, and its second S fill the store exactly
        {2, "", {msg::StoreFull}, 1},  // no room for the second S: the genre goes
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.freeBefore);
        host::resetMachine();
        unsigned lines = 0;
        std::string ini = fillerTitles(kNameStoreSize - k.freeBefore, lines);
        // The escapes are ß in UTF-8, two bytes in the text. The closing bracket ends the second
        // escape, as it is no hex digit.
        ini += "[N;\xC3\x9F]\r\n";
        const ParsedText parsed = parseText(ini);
        const Catalog& c = *parsed.catalog;
        EXPECT_EQ(parsed.entries.back(), title("N", k.genre));
        std::vector<LogLine> expected;
        for (const char* m : k.messages) expected.push_back({uint16_t(lines + 1), m});
        EXPECT_EQ(parsed.logLines, logTexts(expected));
        // `freeAfter` counts free bytes, while nameStoreFree is the offset of the first free one,
        // hence the subtraction.
        EXPECT_EQ(kNameStoreSize - c.nameStoreFree, k.freeAfter);
        expectSoundCatalogue(parsed, ini);
    }
}

// ---- The invariant checker itself must see broken catalogues ----

struct Corruption {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // one changes the parsed catalogue in place.
    void (*apply)(Catalog&);
    friend void PrintTo(const Corruption& c, std::ostream* out) { *out << c.what; }
};

class InvariantCheckerTest : public CatalogTest, public ::testing::WithParamInterface<Corruption> {
protected:
    // 1 A (RPG, one mark), 2 group G, 3 B in G, 4 C (SPORT), 5 D.
    static std::string sample() {
        // The corruptions below address entries and genres by number, so a change to these lines
        // changes what they break. For example, D has to stay last with its command at the very
        // end of the text, so that one more byte of body goes beyond textEnd, and two genres have
        // to exist for number 3 to be too high.
        return iniLines({"[A;RPG]!", "echo a", "[+G]", "[B]", "echo b", "[-]", "[C;Sport]", "[D]", "echo d"});
    }
};

// Without this check SeesTheCorruption would prove nothing, as a checker that complained about the
// undamaged sample would pass it too.
TEST_F(InvariantCheckerTest, AParsedCatalogueHoldsThemAll) {
    const ParsedText parsed = parseText(sample());
    ASSERT_EQ(parsed.catalog->entryCount, 5);
    EXPECT_EQ(catalogInvariantViolations(*parsed.catalog), std::vector<std::string>{});
}

TEST_P(InvariantCheckerTest, SeesTheCorruption) {
    const ParsedText parsed = parseText(sample());
    GetParam().apply(*parsed.catalog);
    // Asks for some violation, not for a particular one, since one change can break several rules
    // at once.
    EXPECT_NE(catalogInvariantViolations(*parsed.catalog), std::vector<std::string>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corruptions, InvariantCheckerTest,
    ::testing::Values(
        Corruption{"group with a genre", [](Catalog& c) { c.entries[2].genreNumber = 1; }},
        Corruption{"group with marks", [](Catalog& c) { c.markerLevels[2] = 1; }},
        Corruption{"group with a body", [](Catalog& c) { c.entries[2].bodyLength = 5; }},
        Corruption{"group with a group", [](Catalog& c) { c.entries[2].groupNumber = 2; }},
        Corruption{"grouped title under a title", [](Catalog& c) { c.entries[3].groupNumber = 1; }},
        Corruption{"title with a group", [](Catalog& c) { c.entries[4].groupNumber = 2; }},
        Corruption{"broken run", [](Catalog& c) {
                       // Kind and group number are changed together so that D taken alone looks
                       // like a proper member of group 2. What is wrong is its place: C, entry 4,
                       // is ungrouped and lies between it and the rest of the group.
                       c.entries[5].kind = GroupedTitle;
                       c.entries[5].groupNumber = 2;
                   }},
        Corruption{"unused genre", [](Catalog& c) { c.entries[4].genreNumber = 0; }},
        Corruption{"genre above genreCount", [](Catalog& c) { c.entries[1].genreNumber = 3; }},
        Corruption{"two genres with one text", [](Catalog& c) { c.genres[2] = c.genres[1]; }},
        Corruption{"body beyond textEnd", [](Catalog& c) { c.entries[5].bodyLength += 1; }},
        Corruption{"body ending inside a line", [](Catalog& c) { c.entries[1].bodyLength -= 1; }},
        Corruption{"entries out of order", [](Catalog& c) { std::swap(c.entries[4], c.entries[5]); }},
        Corruption{"four marks", [](Catalog& c) { c.markerLevels[1] = 4; }},
        Corruption{"hasGroups not set", [](Catalog& c) { c.hasGroups = false; }},
        Corruption{"name outside the store", [](Catalog& c) { c.entries[1].nameOffset = kNameStoreSize - 1; }},
        Corruption{"bodyStart not after a header", [](Catalog& c) { c.entries[1].bodyStart = 1; }}),
    caseName<Corruption>);
// clang-format on

}  // namespace
