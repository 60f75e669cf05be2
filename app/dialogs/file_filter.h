#pragma once
// A language's file-dialog filter ("caption|pattern|caption|pattern...") in Qt's form.
#include <QString>
#include <string>

// Each caption-pattern pair becomes "caption (patterns)", pairs joined by ";;"; patterns listed
// with ";" are separated by blanks, and "*.*" becomes "*". An empty filter gives an empty string
// (all files).
QString qsQtFileFilter(const std::string& P_SAFILTER);
