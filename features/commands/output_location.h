#pragma once
// Places in a document named by a line of compiler or interpreter output.
#include <cstdint>
#include <string>

struct TOutputLocation {
    std::string saFile;  // as the tool wrote it, perhaps relative to its working folder
    int32_t iLine = 0;   // 1-based
    int32_t iColumn = 0; // 1-based; 0 when the line names none
};

// Reads the place one output line names, in any of these forms:
//   file:line: and file:line:col:      (GCC, Clang, and most Unix tools)
//   file(line) and file(line,col)      (Free Pascal, Delphi), followed by a blank, ":" or the end
//   File "file", line N                (Python tracebacks, any indentation)
// GCC's "In file included from " and "                 from " prefixes are skipped. False when
// the line names no place, or a line or column is 0 or too large.
bool bParseOutputLocation(const std::string& P_SALINE, TOutputLocation& P_LOC);
