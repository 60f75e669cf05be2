#include "platform/qt_bytes.h"

#include "foundation/file_paths.h"

#include <QFile>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

bool bExists(const std::string& P_SA) {
    struct stat st {};
    return lstat(P_SA.c_str(), &st) == 0;
}

// Whether the user may mean entry P_SZ by the name P_QSNAME: Qt shows a name that is not valid
// UTF-8 with replacement characters, and a user types it as its 8-bit (Latin-1) characters.
bool bNamedAs(const char* P_SZ, const QString& P_QSNAME) {
    const QString shown = QFile::decodeName(P_SZ);
    return shown == P_QSNAME ||
           (QFile::encodeName(shown) != P_SZ && QString::fromLatin1(P_SZ) == P_QSNAME);
}

// The entry of folder P_SAFOLDER that P_QSNAME names, or P_SAFALLBACK when none does.
std::string saEntryNamed(const std::string& P_SAFOLDER, const QString& P_QSNAME,
                         const std::string& P_SAFALLBACK) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(P_SAFOLDER.empty() ? "." : P_SAFOLDER.c_str()),
                                            &closedir);
    if (!dir) {
        return P_SAFALLBACK;
    }
    while (const dirent* e = readdir(dir.get())) {
        if (bNamedAs(e->d_name, P_QSNAME)) {
            return e->d_name;
        }
    }
    return P_SAFALLBACK;
}

} // namespace

QString qsPath(const std::string& P_SA) {
    return QFile::decodeName(QByteArray::fromStdString(P_SA));
}

std::string saPathFromQt(const QString& P_QS) {
    // Rebuilt one name at a time, since any folder on the way may be such a name too.
    std::string out;
    const QStringList names = P_QS.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out += '/';
        }
        const std::string bytes = QFile::encodeName(names[i]).toStdString();
        if (names[i].isEmpty() || bExists(out + bytes)) {
            out += bytes;
        } else {
            out += saEntryNamed(out, names[i], bytes);
        }
    }
    return out;
}

// Both by the path of any length the file system holds, as the file is then read.
bool bFileExists(const std::string& P_SA) {
    struct stat st {};
    return iStatPath(P_SA, st) == 0 && !S_ISDIR(st.st_mode);
}

int64_t i8FileSize(const std::string& P_SA) {
    struct stat st {};
    return iStatPath(P_SA, st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

std::string saBareFileName(const std::string& P_SA) {
    const size_t slash = P_SA.find_last_of('/');
    return slash == std::string::npos ? P_SA : P_SA.substr(slash + 1);
}

std::string saFolderOf(const std::string& P_SA) {
    const size_t slash = P_SA.find_last_of('/');
    return slash == std::string::npos ? std::string() : P_SA.substr(0, slash + 1);
}
