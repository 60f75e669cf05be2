// Raw file access for tests: reads and writes that do not go through the code under test.
#pragma once

#include <string>

// The whole content of a file; empty when it cannot be read.
std::string saReadRaw(const std::string& P_SAPATH);
// Creates or replaces a file with exactly P_SADATA; throws when it cannot.
void WriteRaw(const std::string& P_SAPATH, const std::string& P_SADATA);
