/*
 * Builds the full path of the configuration file from a per-user folder and a fixed file name.
 * saConfigFolder picks the folder for each platform, from Qt's standard paths on Windows or from
 * the environment elsewhere, and saConfigFilePath joins that folder to kFileName with one
 * separator. An empty folder leaves the bare name.
 */
#include "settings/config_path.h"

#include <cstdlib>

#ifdef _WIN32
#include <QStandardPaths>
#include <QString>
#endif

namespace {
const char* const kFileName = "dideduravir.cfg";

std::string saEnv(const char* P_SANAME) {
    const char* sa = std::getenv(P_SANAME);
    return sa != nullptr ? std::string(sa) : std::string();
}

std::string saConfigFolder() {
#ifdef _WIN32
    // The "Local AppData" shell folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        .toLocal8Bit()
        .toStdString();
#else
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    std::string saFolder = saEnv("XDG_CONFIG_HOME");
    if (!saFolder.empty() && saFolder[0] == '/') {
        return saFolder;
    }
    const std::string saHome = saEnv("HOME");
    return saHome.empty() ? std::string() : saHome + "/.config";
#endif
}
} // namespace

std::string saConfigFilePath() {
#ifdef _WIN32
    const char chSeparator = '\\';
#else
    const char chSeparator = '/';
#endif
    std::string saFolder = saConfigFolder();
    // A folder already ending in either separator gets nothing added, so "/home/u/.config/" and
    // "/home/u/.config" both yield "/home/u/.config/" plus the file name.
    if (!saFolder.empty() && saFolder.back() != chSeparator && saFolder.back() != '/') {
        saFolder += chSeparator;
    }
    return saFolder + kFileName;
}
