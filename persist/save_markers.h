// Writing the marks back into TESSARIX.INI through TESSARIX.TMP.
#pragma once
#include "catalog/catalog.h"
#include "common/status_message.h"
#include "platform/platform.h"

// What a save did: whether the changed mark stands, and what the user must be told.
struct SaveOutcome {
    bool saved;             // false: the change must be undone
    StatusMessage message;  // kNoStatus when there is nothing to say
};

// Renames TESSARIX.TMP to TESSARIX.INI; takes effect only when the INI is missing.
DosError recoverPendingSave();
// Writes all marks. A failed rename still counts as saved: the new content is in
// TESSARIX.TMP, and the message says so.
SaveOutcome saveMarkers(Catalog& catalog);
