// The sample files of the highlighters, each beside its golden dump (x.cpp and x.cpp.styled), in
// the folder named after the language whose highlighter styles it:
// tests/platform/highlighters/samples/<LANGUAGE>/. Adding a case is adding the two files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct TGoldenCase {
    std::string saLanguage;
    std::string saSample; // the sample file's path
    std::string saGolden; // its golden dump's path: the sample's plus ".styled"
    std::string saName;   // "<LANGUAGE>_<file name>" with other characters than [A-Za-z0-9_] as _
};

// Names the case in a failure's message.
inline void PrintTo(const TGoldenCase& P_CASE, std::ostream* P_OUT) {
    *P_OUT << P_CASE.saSample;
}

// Every sample under the folder, by language and file name.
const std::vector<TGoldenCase>& GoldenCases();
