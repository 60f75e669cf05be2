// The sample file of each highlighter (tests/data/samples) and its golden dump.
#pragma once

#include <span>
#include <string>

struct TGoldenCase {
    const char* saLanguage;
    const char* saSample;
    const char* saGolden;
};

std::span<const TGoldenCase> GoldenCases();
// The sample file's bytes.
std::string Sample(const char* P_NAME);
