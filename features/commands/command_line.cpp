/*
 * Converts between a command line and its argument vector under the header's quoting rules.
 * bSplitCommandLine scans once, handling quotes in place. PlaceText substitutes into the finished
 * arguments. saJoinCommandLine quotes arguments so that splitting its output gives them back.
 */
#include "features/commands/command_line.h"

namespace {

bool bBlank(char P_CH) {
    return P_CH == ' ' || P_CH == '\t' || P_CH == '\n' || P_CH == '\r';
}

// Characters that make an argument need quotes to split back into itself.
bool bNeedsQuotes(const std::string& P_SA) {
    if (P_SA.empty()) {
        // An empty argument needs quotes, or joining would drop it; '' splits back into it.
        return true;
    }
    for (char ch : P_SA) {
        if (bBlank(ch) || ch == '\'' || ch == '"' || ch == '\\') {
            return true;
        }
    }
    return false;
}

} // namespace

bool bSplitCommandLine(const std::string& P_SACMD, std::vector<std::string>& P_ARGS,
                       std::string& P_SAERROR) {
    P_ARGS.clear();
    P_SAERROR.clear();
    std::string saArg;
    bool bInArg = false; // an argument has begun, perhaps as an empty quoted piece
    size_t i = 0;
    const size_t n = P_SACMD.size();
    while (i < n) {
        const char ch = P_SACMD[i];
        if (bBlank(ch)) {
            if (bInArg) {
                P_ARGS.push_back(saArg);
                saArg.clear();
                bInArg = false;
            }
            ++i;
            continue;
        }
        // Any non-blank starts or continues the argument, so a'b'"c" is the single argument abc.
        bInArg = true;
        if (ch == '\'') {
            const size_t end = P_SACMD.find('\'', i + 1);
            if (end == std::string::npos) {
                P_SAERROR = "The command line has an unfinished single quote.";
                return false;
            }
            // Nothing between single quotes is an escape: 'a\b' gives a\b.
            saArg.append(P_SACMD, i + 1, end - i - 1);
            i = end + 1;
        } else if (ch == '"') {
            ++i;
            while (i < n && P_SACMD[i] != '"') {
                if (P_SACMD[i] == '\\' && i + 1 < n &&
                    (P_SACMD[i + 1] == '"' || P_SACMD[i + 1] == '\\')) {
                    ++i;
                }
                saArg += P_SACMD[i];
                ++i;
            }
            if (i >= n) {
                P_SAERROR = "The command line has an unfinished double quote.";
                return false;
            }
            ++i;
        } else if (ch == '\\') {
            if (i + 1 >= n) {
                P_SAERROR = "The command line ends with a backslash.";
                return false;
            }
            saArg += P_SACMD[i + 1];
            i += 2;
        } else {
            saArg += ch;
            ++i;
        }
    }
    if (bInArg) {
        P_ARGS.push_back(saArg);
    }
    // Empty or all-blank input yields no arguments, which counts as an error.
    if (P_ARGS.empty()) {
        P_SAERROR = "The command line names no program.";
        return false;
    }
    return true;
}

std::vector<std::string> PlaceText(const std::vector<std::string>& P_ARGS,
                                   const std::string& P_SAPLACEHOLDER,
                                   const std::string& P_SATEXT) {
    // An empty placeholder would be found again at the same position forever, so the arguments are
    // returned unchanged.
    if (P_SAPLACEHOLDER.empty()) {
        return P_ARGS;
    }
    std::vector<std::string> result;
    result.reserve(P_ARGS.size());
    for (const std::string& saArg : P_ARGS) {
        std::string saOut;
        size_t from = 0;
        // The next search starts after the placeholder in the original argument, never inside
        // P_SATEXT: with the text "%1x", a%1b becomes a%1xb.
        for (size_t at = saArg.find(P_SAPLACEHOLDER); at != std::string::npos;
             at = saArg.find(P_SAPLACEHOLDER, from)) {
            saOut.append(saArg, from, at - from);
            saOut += P_SATEXT;
            from = at + P_SAPLACEHOLDER.size();
        }
        saOut.append(saArg, from, std::string::npos);
        result.push_back(std::move(saOut));
    }
    return result;
}

std::vector<std::string> PlaceFileName(const std::vector<std::string>& P_ARGS,
                                       const std::string& P_SAFILE) {
    return PlaceText(P_ARGS, "%1", P_SAFILE);
}

bool bCommandArguments(const std::string& P_SACMD, const std::string& P_SAFILE,
                       std::vector<std::string>& P_ARGS, std::string& P_SAERROR) {
    std::vector<std::string> words;
    if (!bSplitCommandLine(P_SACMD, words, P_SAERROR)) {
        P_ARGS.clear();
        return false;
    }
    P_ARGS = PlaceFileName(words, P_SAFILE);
    return true;
}

std::string saJoinCommandLine(const std::vector<std::string>& P_ARGS) {
    std::string saOut;
    for (const std::string& saArg : P_ARGS) {
        if (!saOut.empty()) {
            saOut += ' ';
        }
        if (!bNeedsQuotes(saArg)) {
            saOut += saArg;
            continue;
        }
        saOut += '\'';
        for (char ch : saArg) {
            if (ch == '\'') {
                // Closes the quote, adds an escaped quote and reopens it, so it's is written
                // 'it'\''s'.
                saOut += "'\\''";
            } else {
                saOut += ch;
            }
        }
        saOut += '\'';
    }
    return saOut;
}
