// A scratch folder under /tmp for file tests, with raw helpers that do not go through the code
// under test.
#pragma once

#include "tests/support/files.h"

#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return PVT_saPath; }
    std::string operator/(const std::string& P_SANAME) const { return PVT_saPath + "/" + P_SANAME; }
    std::vector<std::string> Scratch() const;

private:
    std::string PVT_saPath;
};

// Names in a folder that look like leftovers of a save (temporary or backup files).
std::vector<std::string> ScratchIn(const std::string& P_SAFOLDER);
// Sets or clears the immutable attribute; false when the file system or user cannot.
bool bSetImmutable(const std::string& P_SAPATH, bool P_BON);
// Removes a tree through descriptors, so paths of any length go.
void RemoveTree(int P_IDIRFD, const std::string& P_SANAME);
