// Large blocks of memory backed by huge pages, for the program and for what measures it.
#pragma once

#include <cstddef>

// Asks the C library, by starting the process once more, to back large blocks with huge pages.
// Opening a large file touches about twice its size of fresh memory (the text and its styles),
// and with 4 KB pages the page faults alone took longer than reading the file. The setting is
// read only at start-up; it is removed again at once so that programs started from the editor
// do not inherit it. A user's own tunables are left alone. Returns only when not restarting.
void UseHugePagesForLargeBlocks(char** argv);

// Asks the kernel to back the whole huge pages inside [P_LP, P_LP + P_USIZE) with huge pages,
// before they are first touched: faulting hundreds of megabytes in as 4 KB pages costs more
// than the work done on them. Advice only: nothing changes where the kernel cannot follow it.
void AdviseHugePages(void* P_LP, size_t P_USIZE);
