/*
 * Finds the golden-test cases for the highlighters by walking the samples folder one language
 * folder deep and pairing each sample with its golden path and a name that gtest accepts. Golden
 * dumps, leftover .new dumps and editor files are skipped. The walk runs once, on the first call
 * to GoldenCases, and the result is sorted by name so the test order does not depend on directory
 * order.
 */
#include "tests/platform/highlighters/samples.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr std::string_view kGoldenSuffix = ".styled";

// Checking the size first keeps the compare position from wrapping below zero when the suffix is
// longer than the text.
bool bEndsWith(const std::string& P_SA, std::string_view P_SAEND) {
    return P_SA.size() >= P_SAEND.size() &&
           P_SA.compare(P_SA.size() - P_SAEND.size(), P_SAEND.size(), P_SAEND) == 0;
}

// For example "CPP" and "stl_pair.h" give "CPP_stl_pair_h". The cast to unsigned char keeps
// std::isalnum defined for bytes above 127.
std::string saTestName(const std::string& P_SALANGUAGE, const std::string& P_SAFILE) {
    std::string sa = P_SALANGUAGE + "_" + P_SAFILE;
    std::replace_if(
        sa.begin(), sa.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
        '_');
    return sa;
}

std::vector<TGoldenCase> Walk() {
    namespace fs = std::filesystem;
    std::vector<TGoldenCase> cases;
    // Only subfolders count as languages; files lying directly in the samples folder are skipped.
    for (const fs::directory_entry& lang : fs::directory_iterator(VESKO_HIGHLIGHTER_SAMPLES)) {
        if (!lang.is_directory()) {
            continue;
        }
        for (const fs::directory_entry& file : fs::directory_iterator(lang.path())) {
            const std::string saFile = file.path().filename().string();
            // Golden dumps, the .new dumps a mismatch leaves and editor leftovers are no samples.
            if (!file.is_regular_file() || bEndsWith(saFile, kGoldenSuffix) ||
                bEndsWith(saFile, ".new") || saFile.front() == '.' || saFile.back() == '~') {
                continue;
            }
            const std::string saLanguage = lang.path().filename().string();
            const std::string saSample = file.path().string();
            // The golden path is the sample's full path plus the same suffix that the filter above
            // skips.
            cases.push_back({saLanguage, saSample, saSample + std::string(kGoldenSuffix),
                             saTestName(saLanguage, saFile)});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const TGoldenCase& a, const TGoldenCase& b) { return a.saName < b.saName; });
    return cases;
}

} // namespace

const std::vector<TGoldenCase>& GoldenCases() {
    // A function-local static is built on the first call only; a missing samples folder makes
    // directory_iterator throw at that point.
    static const std::vector<TGoldenCase> cases = Walk();
    return cases;
}
