// Writing the marks back into TESSARIX.INI through TESSARIX.TMP.
#pragma once
#include "catalog/catalog.h"
#include "common/list_view.h"
#include "platform/platform.h"

// Renames TESSARIX.TMP to TESSARIX.INI; takes effect only when the INI is missing.
DosError recoverPendingSave();
// Writes all marks; false (with a status message) when the change must be undone.
bool saveMarkers(Catalog& catalog, ListView& view);
