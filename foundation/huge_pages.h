// Large blocks of memory backed by huge pages, for the program and for what measures it.
#pragma once

// Asks the C library, by starting the process once more, to back large blocks with huge pages.
// Opening a large file touches about twice its size of fresh memory (the text and its styles),
// and with 4 KB pages the page faults alone took longer than reading the file. The setting is
// read only at start-up; it is removed again at once so that programs started from the editor
// do not inherit it. A user's own tunables are left alone. Returns only when not restarting.
void UseHugePagesForLargeBlocks(char** argv);
