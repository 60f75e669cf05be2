/*
 * Finds a file and position in a line of tool output by trying the Python form, then the Pascal
 * form, then the GCC form after removing an include prefix. The first form that matches decides,
 * and bFill checks its numbers before writing the result.
 */
#include "features/commands/output_location.h"

#include <regex>

namespace {

// A decimal number of 1 to 9 digits, so it fits an int32_t; 0 counts as no number.
bool bNumber(const std::string& P_SA, int32_t& P_I) {
    if (P_SA.empty() || P_SA.size() > 9) {
        return false;
    }
    // Nine digits stay below INT32_MAX, so stoi cannot overflow.
    P_I = std::stoi(P_SA);
    return P_I > 0;
}

bool bFill(const std::smatch& P_M, TOutputLocation& P_LOC) {
    TOutputLocation loc;
    loc.saFile = P_M[1].str();
    if (loc.saFile.empty() || !bNumber(P_M[2].str(), loc.iLine)) {
        return false;
    }
    // The Python pattern has no column group.
    if (P_M.size() > 3 && P_M[3].matched && !bNumber(P_M[3].str(), loc.iColumn)) {
        return false;
    }
    // P_LOC is written only when every check passed.
    P_LOC = loc;
    return true;
}

std::string saWithoutIncludePrefix(const std::string& P_SALINE) {
    static const std::regex prefix(R"(^(In file included from | +from ))");
    std::smatch m;
    if (std::regex_search(P_SALINE, m, prefix)) {
        return m.suffix().str();
    }
    return P_SALINE;
}

} // namespace

bool bParseOutputLocation(const std::string& P_SALINE, TOutputLocation& P_LOC) {
    static const std::regex python(R"re(^\s*File "([^"]+)", line (\d+))re");
    static const std::regex pascal(
        R"(^([^\s(:][^(:]*(?::[\\/][^(:]*)?)\((\d+)(?:,(\d+))?\)(?:[\s:]|$))");
    static const std::regex gcc(R"(^([^\s:][^:]*(?::[\\/][^:]*)?):(\d+)(?::(\d+))?(?::|,|$))");
    std::string saLine = P_SALINE;
    // Output with CR LF line ends would otherwise leave a CR at the end.
    if (!saLine.empty() && saLine.back() == '\r') {
        saLine.pop_back();
    }
    std::smatch m;
    if (std::regex_search(saLine, m, python)) {
        return bFill(m, P_LOC);
    }
    if (std::regex_search(saLine, m, pascal)) {
        return bFill(m, P_LOC);
    }
    saLine = saWithoutIncludePrefix(saLine);
    if (std::regex_search(saLine, m, gcc)) {
        return bFill(m, P_LOC);
    }
    return false;
}
