#include "foundation/huge_pages.h"

#include <cstdlib>
#include <unistd.h>

void UseHugePagesForLargeBlocks(char** argv) {
    static constexpr char saTunables[] = "GLIBC_TUNABLES";
    static constexpr char saMarker[] = "VESKO_VARE_TUNED";
    if (std::getenv(saMarker) != nullptr) {
        unsetenv(saMarker);
        unsetenv(saTunables);
        return;
    }
    // Someone chose their own tunables; leave them be.
    if (std::getenv(saTunables) != nullptr) {
        return;
    }
    setenv(saTunables, "glibc.malloc.hugetlb=1", 1);
    setenv(saMarker, "1", 1);
    execv("/proc/self/exe", argv);
    // Not restarted: go on without.
    unsetenv(saMarker);
    unsetenv(saTunables);
}
