#pragma once
// Paths are bytes, whatever their encoding; Qt sees them only through these functions.
#include <QString>
#include <cstdint>
#include <string>

// The path as Qt shows it (bytes that are not valid text become replacement characters).
QString qsPath(const std::string& P_SA);
// The bytes of a path Qt hands back, such as a file dialog's choice. A name that Qt could not
// show faithfully is found again in its folder: the entry that Qt shows as that name.
std::string saPathFromQt(const QString& P_QS);
// True when P_SA names something that exists and is not a folder.
bool bFileExists(const std::string& P_SA);
// Size of the file P_SA in bytes, -1 when it cannot be found.
int64_t i8FileSize(const std::string& P_SA);
// The name after the last "/".
std::string saBareFileName(const std::string& P_SA);
// The folder part with its trailing "/", empty when there is none.
std::string saFolderOf(const std::string& P_SA);
