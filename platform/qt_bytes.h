#pragma once
// Paths are bytes, whatever their encoding; Qt sees them only through these functions.
#include <QString>
#include <cstdint>
#include <string>

// The path as Qt shows it (bytes that are not valid text become replacement characters).
QString qsPath(const std::string& P_SA);
// The bytes of a path Qt hands back, such as a file dialog's choice. A name that does not exist
// as Qt's bytes is looked for in its folder among the names that are not valid UTF-8: the one
// Qt shows that way (with replacement characters), or whose Latin-1 reading it is ("café.txt"
// for the bytes "caf\xE9.txt"). Any other name is a new one and keeps Qt's bytes.
std::string saPathFromQt(const QString& P_QS);
// True when P_SA names something that exists and is not a folder.
bool bFileExists(const std::string& P_SA);
// Size of the file P_SA in bytes, -1 when it cannot be found.
int64_t i8FileSize(const std::string& P_SA);
// The name after the last "/".
std::string saBareFileName(const std::string& P_SA);
// The folder part with its trailing "/", empty when there is none.
std::string saFolderOf(const std::string& P_SA);
