// Replacing a file's whole content so that a failure at any point, the process being killed
// included, leaves either the previous or the new content.
//
// A regular file is written to a temporary file in its folder, flushed, given the original's
// permission bits, owner (where allowed) and extended attributes, and renamed over it; the
// folder is then flushed. A symbolic link is followed and its target replaced. A file with
// several hard links, or one in a folder that cannot take a temporary file, is rewritten in
// place after its content is saved (to a backup file in the folder when possible), and restored
// if the write fails. Devices and pipes are written directly.
#pragma once

#include "foundation/file_paths.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

class SafeFileReplacer {
public:
    SafeFileReplacer() = default;
    SafeFileReplacer(const SafeFileReplacer&) = delete;
    SafeFileReplacer& operator=(const SafeFileReplacer&) = delete;
    // Removes a temporary file that was not committed.
    ~SafeFileReplacer();

    // One open attempt: finds the file and prepares where the data goes. Returns 0 or errno.
    int iOpen(const std::string& P_SAFILENAME);
    // Writes P_SADATA and puts it in place. Returns 0 or errno; on failure the previous content
    // stays and no temporary file remains.
    int iCommit(std::string_view P_SADATA);

    // The name prefix of the temporary and backup files for a target name (tests look for
    // leftovers with it).
    static std::string saScratchPrefix(const std::string& P_SANAME);

private:
    enum class Mode { Replace, InPlace, Direct };

    int PVT_iCommitReplace(std::string_view P_SADATA);
    int PVT_iCommitInPlace(std::string_view P_SADATA);
    int PVT_iCopyAttributes();
    void PVT_RemoveStaleTemps();
    std::string PVT_saScratchName(const char* P_SZSUFFIX) const;

    Mode PVT_Mode = Mode::Replace;
    DirEntryRef PVT_Target;
    bool PVT_bExists = false;
    struct stat PVT_St {};
    UniqueFd PVT_Fd;            // the temporary file, or the target itself
    std::string PVT_saTempName; // set while a temporary file exists
};
