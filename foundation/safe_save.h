// Replacing a file's whole content so that a failure at any point, the process being killed
// included, leaves either the previous or the new content.
//
// A regular file is written to a temporary file in its folder, flushed, given the original's
// owner, permission bits and extended attributes, and renamed over it; the folder is then
// flushed. A symbolic link is followed and its target replaced. A file that cannot be replaced
// without changing it in ways the user would notice is rewritten in place after its content is
// saved (to a backup file in the folder when possible), and restored if the write fails: a
// file with several hard links, another user's file whose owner the temporary file cannot take,
// a file in a folder that takes no new files or whose rename is refused (a sticky folder, a
// file that is a mount point). Only regular files are written.
//
// Temporary and backup files are named after the target, the host, boot and process that made
// them; a successful save removes those of its target that savers of this host and boot left
// when they died.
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
    // Writes P_DATA and puts it in place. Returns 0 or errno; on failure the previous content
    // stays and no temporary file remains, unless saKeptBackup says otherwise.
    int iCommit(const TWriteData& P_DATA);
    // After a failed iCommit that could not restore a file rewritten in place: the path of the
    // file that holds the previous content. Empty otherwise.
    const std::string& saKeptBackup() const { return PVT_saKeptBackup; }

    // The name prefix of the temporary and backup files for a target name.
    static std::string saScratchPrefix(const std::string& P_SANAME);
    // The name of scratch file number P_U4SEQ that process P_IPID of this host and boot uses for
    // the target name P_SANAME, P_SZSUFFIX being ".tmp" or ".bak".
    static std::string saScratchName(const std::string& P_SANAME, long P_IPID, unsigned P_U4SEQ,
                                     const char* P_SZSUFFIX);

private:
    int PVT_iOpenInPlace();
    bool PVT_bTempTakesTheOwner();
    void PVT_DropTemp();
    int PVT_iCreateScratch(const char* P_SZSUFFIX, mode_t P_UMODE, UniqueFd& P_FD,
                           std::string& P_SANAME) const;
    int PVT_iCommitReplace(const TWriteData& P_DATA);
    int PVT_iCommitInPlace(const TWriteData& P_DATA);
    int PVT_iCopyModeAndAttributes();
    void PVT_KeepBackup(const std::string& P_SABACKUP);
    void PVT_RemoveLeftovers();

    bool PVT_bInPlace = false;
    DirEntryRef PVT_Target;
    bool PVT_bExists = false;
    struct stat PVT_St {};
    UniqueFd PVT_Fd;            // the temporary file, or the target itself
    std::string PVT_saTempName; // set while a temporary file exists
    std::string PVT_saKeptBackup;
};
