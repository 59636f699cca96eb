// Launch script. Until the writer lands, Enter starts nothing and the menu goes on.
#include "launch/launch_script.h"

void writeLaunchScript(const Catalog&, const CatalogEntry&, const ConsoleState&, ListView&) {}
