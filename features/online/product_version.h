#pragma once
// The editor's own version and revision (0 and 67 for "v0.67"), taken from the build's project
// version so that --version, About, the update check and feedback agree.
#include <cstdint>

int32_t iZarorEvadVersion();
int32_t iZarorEvadRevision();
