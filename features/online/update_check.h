#pragma once
// The update check's reading of the server's reply and its verdict.
#include <cstdint>
#include <string>
#include <vector>

// The path of the update list on the vendor's server.
extern const char* const gsaUpdatesPath;

// True when the published version is newer than the running one: a higher version, or the same
// version with a higher revision. A lower published version is never newer.
bool bNewerVersion(int32_t P_IVERSION, int32_t P_IREVISION, int32_t P_IPUBVERSION,
                   int32_t P_IPUBREVISION);

enum class TUpdateVerdict {
    Failure,      // no reply, a status other than 200, unreadable, or without the expected nodes
    NewVersion,   // this program's entry names a newer version
    NoNewVersion, // this program's entry names this version or an older one
    NotListed,    // a readable list without an entry for this program
};

struct TUpdateCheck {
    TUpdateVerdict Verdict = TUpdateVerdict::Failure;
    int32_t iVersion = 0; // published, when listed; a missing number counts as 0
    int32_t iRevision = 0;
    // The diagnostic texts of the check in the order they arise; shown in debug mode only.
    std::vector<std::string> DebugMessages;
};

// Reads the reply P_SAREPLY of status P_ICODE: xml > updates > the first program element named
// "zarorevad" with its version and revision. Only the reply's text is looked at: nothing in it
// is run, saved or followed.
TUpdateCheck EvaluateUpdateReply(int32_t P_ICODE, const std::string& P_SAREPLY, int32_t P_IVERSION,
                                 int32_t P_IREVISION);

// The text the window shows for a verdict other than Failure.
std::string saUpdateVerdictText(TUpdateVerdict P_VERDICT);
// The message box of a failed check.
std::string saUpdateFailureText();
// The window's text before any check.
extern const char* const gsaUpdateFirewallNote;
