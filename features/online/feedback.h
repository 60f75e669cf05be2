#pragma once
// The feedback and bug-report form: its required fields, the request it posts, the verdict.
#include <cstdint>
#include <string>

// The texts of the form's fields, bytes as typed.
struct TFeedbackFields {
    std::string saName, saEmail, saPhone1, saPhone2, saAddress1, saAddress2, saCity, saState, saZip,
        saMemo;
};

// Which required fields are filled (each text trimmed of blanks and control characters first).
struct TFeedbackCheck {
    bool bName = false;
    bool bEmail = false; // filled and holding "@"
    bool bCityStZip = false;
    bool bMemo = false;
    bool bComplete() const { return bName && bEmail && bCityStZip && bMemo; }
};

TFeedbackCheck CheckFeedbackFields(const TFeedbackFields& P_FIELDS);

// The message as sent: the version line, the form's title, an empty line, then the memo.
std::string saFeedbackMessage(const std::string& P_SACAPTION, const std::string& P_SAMEMO,
                              int32_t P_IVERSION, int32_t P_IREVISION);

// The form-encoded POST body: iname, iemail, iphone1, iphone2, iaddress1, iaddress2, icity,
// istate, izip and tamessage, each value untrimmed and encoded with saEncodeURI.
std::string saFeedbackBody(const TFeedbackFields& P_FIELDS, const std::string& P_SACAPTION,
                           int32_t P_IVERSION, int32_t P_IREVISION);

// The server's script answers a received message with a redirect; anything else failed.
bool bFeedbackSent(int32_t P_ICODE);

// Whether the form may post to P_SAADDRESS. Personal details go over plain HTTP only to an
// address the build itself names (P_BBUILTIN) or to this machine (a loopback host, for local
// testing); every other address must be HTTPS.
bool bFeedbackAddressAllowed(const std::string& P_SAADDRESS, bool P_BBUILTIN);

extern const char* const gsaFeedbackPath;
extern const char* const gsaFeedbackThanks;
extern const char* const gsaFeedbackProblem;

// The window titles and instructions of the two commands that open the form.
extern const char* const gsaFeedbackCaption;
extern const char* const gsaFeedbackInstructions;
extern const char* const gsaBugReportCaption;
extern const char* const gsaBugReportInstructions;

// The form's note beside the fields; what it says about encryption follows P_BENCRYPTED.
std::string saFeedbackNote(bool P_BENCRYPTED);
