// The one way files are read: documents, the configuration file and the old content a save
// keeps. Any path length is opened (through the folder's descriptor and the final name), folders
// that may be searched but not listed work, and nothing waits for a pipe or reads a device.
#pragma once

#include "foundation/file_paths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

class TFileReader {
public:
    // Opens P_SAPATH. Returns 0 or errno: a missing folder on the way ENOTDIR, a folder EISDIR,
    // anything else that is not a regular file kNotARegularFile.
    int iOpen(const std::string& P_SAPATH);

    // The file's size when it was opened (0 for files that report none, such as /proc files).
    int64_t i8Size() const { return static_cast<int64_t>(PVT_St.st_size); }

    // The next piece of the file, P_UMAX bytes or fewer at its end. A piece ends with a CR only
    // at the end of the file: it takes the bytes after the CR up to one that is no CR, so a
    // CR LF pair is never split. P_CHUNK views a buffer of the reader, valid until the next
    // call, and is empty at the end of the file.
    // Returns 0 or errno.
    int iNextChunk(size_t P_UMAX, std::string_view& P_CHUNK);

    // Reads the rest of the file into P_SADATA, sized from the file's size first so a file is
    // read straight into place. On error P_SADATA keeps the bytes read before it (none when
    // memory ran out). Returns 0 or errno.
    int iReadRest(std::string& P_SADATA);

private:
    // Reads into the chunk buffer from P_ULEN towards P_UTO, short only at the end of the file.
    int PVT_iFill(size_t& P_ULEN, size_t P_UTO);

    UniqueFd PVT_Fd;
    struct stat PVT_St {};
    std::string PVT_saChunk;
};

// Reads from the descriptor's position to the end of the file into P_SADATA (sized from
// P_I8SIZEHINT first). On error P_SADATA keeps the bytes read before it. Returns 0 or errno.
int iReadAll(int P_IFD, off_t P_I8SIZEHINT, std::string& P_SADATA);
