// All state of one run in a few plain structs; zero-filled is the state at program start.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/exit_program.h"
#include "common/status_message.h"
#include "diag/diag_log.h"
#include "screen/list_window.h"

struct Program {
    Catalog catalog;
    DiagLog log;
    Browser browser;
    StatusMessage status;
    ListWindow listWindow;
    ConsoleState console;
};
