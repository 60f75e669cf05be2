/*
 * Makes large memory blocks use 2 MB huge pages, either by restarting the process with a C library
 * tunable or by advising the kernel on an aligned span.
 */
#include "foundation/huge_pages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

void UseHugePagesForLargeBlocks(char** argv) {
    static constexpr char saTunables[] = "GLIBC_TUNABLES";
    static constexpr char saMarker[] = "VESKO_VARE_TUNED";
    // Set only in the restarted process: clearing both keeps child programs from inheriting them.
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

void AdviseHugePages(void* P_LP, size_t P_USIZE) {
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    const auto uFrom = reinterpret_cast<uintptr_t>(P_LP);
    // Example: 5 MB at address 1 MB rounds to [2 MB, 6 MB), so 4 MB is advised.
    const uintptr_t uStart = (uFrom + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t uEnd = (uFrom + P_USIZE) & ~(kHuge - 1);
    if (uEnd > uStart) {
        madvise(reinterpret_cast<void*>(uStart), uEnd - uStart, MADV_HUGEPAGE);
    }
}
