// The diagnostics of the section grammar. Each text exists once, so the log can tell
// repeats on one line apart by address.
#pragma once
#include "common/counted_string.h"

inline constexpr CountedLiteral kMsgBomAtLineStart{"Unsichtbare Kennung (BOM) am Zeilenanfang"};

// Header lines that are thrown away.
inline constexpr CountedLiteral kMsgTooManyMarks{"Mehr als 3 Marker-Zeichen - Zeile verworfen"};
inline constexpr CountedLiteral kMsgTextAfterBracket{"Text nach ']' am Zeilenende - Zeile verworfen"};
inline constexpr CountedLiteral kMsgNoClosingBracket{"'[' ohne schließendes ']' - Zeile verworfen"};

// Header lines that are used all the same.
inline constexpr CountedLiteral kMsgExtraBrackets{"Zusätzliche '[' oder ']' im Sektionsnamen"};
inline constexpr CountedLiteral kMsgDashWithText{"'[-' mit Zusatztext - gilt als Titel"};
inline constexpr CountedLiteral kMsgMarksOnGroupEnd{"Marker an '[-]' - wird ignoriert"};
inline constexpr CountedLiteral kMsgGroupEndWithoutGroup{"'[-]' ohne offene Gruppe - wird ignoriert"};
inline constexpr CountedLiteral kMsgTooManyEntries{"Mehr als 128 Einträge - Rest wird ignoriert"};
inline constexpr CountedLiteral kMsgEmptyName{"Leerer Sektionsname"};
inline constexpr CountedLiteral kMsgBlankName{"Sektionsname nur aus Leerzeichen/Tabs"};
inline constexpr CountedLiteral kMsgBlankAtBracket{"Leerzeichen direkt nach '[' oder vor ']'"};
inline constexpr CountedLiteral kMsgSeveralSemicolons{"Mehrere ';' im Titel - ab dem ersten gilt Genre"};
inline constexpr CountedLiteral kMsgGenreOnGroup{"Genre an einer Gruppenzeile - nicht erlaubt"};
inline constexpr CountedLiteral kMsgMarksOnGroup{"Marker an einer Gruppenzeile - wird ignoriert"};
inline constexpr CountedLiteral kMsgNestedGroup{"Verschachtelte Gruppe - innere überschreibt äußere"};
inline constexpr CountedLiteral kMsgTooManyGenres{"Mehr als 16 Genres - Genre wird ignoriert"};

// Command lines.
inline constexpr CountedLiteral kMsgContentBeforeFirstSection{
    "Inhalt vor der ersten Sektion - wird ignoriert"};
inline constexpr CountedLiteral kMsgContentAfterGroupEnd{"Inhalt nach [-] vor nächster Sektion - ignoriert"};
inline constexpr CountedLiteral kMsgContentUnderGroup{"Inhalt unter einer Gruppenzeile - wird ignoriert"};
inline constexpr CountedLiteral kMsgBatchLineTooLong{"Batch-Zeile länger als 127 Zeichen - DOS-Grenze"};

inline constexpr CountedLiteral kMsgGroupNotClosed{"Gruppe nicht geschlossen - [-] fehlt am Datei-Ende"};

// What a command line outside a title's body says, by ParserState; the state then becomes
// Discarding, so a run of such lines is reported once. InSection never looks here.
inline constexpr CountedString kStrayContentMessages[] = {
    nullptr,                              // InSection
    nullptr,                              // Discarding: silent
    kMsgContentBeforeFirstSection.get(),  // BeforeFirstSection
    kMsgContentAfterGroupEnd.get(),       // AfterGroupEnd
    kMsgContentUnderGroup.get(),          // UnderGroupHeader
};
