// scenario-keys KEYS.TXT: the key codes of a scenario's key script, read by the reader
// both test runners use, as 4-digit hex words on one line, for the page's test driver.
// A bad script gives the runners' own reason on stderr and exit code 3, as DRIVER.COM's.
#include <stdio.h>

#include <string>
#include <vector>

#include "platform/host/scenario_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: scenario-keys KEYS.TXT\n");
        return 64;
    }
    std::vector<uint16_t> keys;
    std::string problem;
    if (!host::loadKeyFile(argv[1], keys, &problem)) {
        fprintf(stderr, "%s\n", problem.c_str());
        return 3;
    }
    for (uint16_t key : keys) printf("%04X ", key);
    printf("\n");
    return 0;
}
