// Saving marks. Until the writer lands a save reports failure, so the mark command
// undoes its change and the INI on disk is never touched.
#include "persist/save_markers.h"

DosError recoverPendingSave() { return dosRename("TESSARIX.TMP", "TESSARIX.INI"); }

bool saveMarkers(Catalog&, ListView&) { return false; }
