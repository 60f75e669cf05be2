/*
 * Reads and writes whole files in binary mode, so bytes such as CR LF pass unchanged.
 */
#include "tests/support/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string saReadRaw(const std::string& P_SAPATH) {
    std::ifstream in(P_SAPATH, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteRaw(const std::string& P_SAPATH, const std::string& P_SADATA) {
    std::ofstream out(P_SAPATH, std::ios::binary | std::ios::trunc);
    out.write(P_SADATA.data(), static_cast<std::streamsize>(P_SADATA.size()));
    // The flush check also catches a file that never opened, since writing to it fails.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + P_SAPATH);
    }
}
