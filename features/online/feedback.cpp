/*
 * Holds the feedback form's texts and the logic around sending it. CheckFeedbackFields tells which
 * required fields are filled. saFeedbackBody builds the form-encoded request from the fields and
 * from saFeedbackMessage, which adds the program version. bFeedbackSent judges the server's status
 * code, and bFeedbackAddressAllowed decides which addresses may receive the personal details.
 */
#include "features/online/feedback.h"

#include "foundation/strings.h"

#include <QRegularExpression>
#include <QUrl>

const char* const gsaFeedbackPath = "/contact.php";
const char* const gsaFeedbackThanks = "Thank you! Your message was sent successfully.";
const char* const gsaFeedbackProblem =
    "Unfortunately there was a problem submitting your message. You can try again with the "
    "information you have in the editor or you can start again from scratch later.";
const char* const gsaFeedbackCaption = "Send feedback to Vesko, LLC about Vesko Vare...";
const char* const gsaFeedbackInstructions = "Tell what you think! We'd love to hear from you. ";
const char* const gsaBugReportCaption = "Submit Bug Report to Vesko, LLC";
const char* const gsaBugReportInstructions =
    "Please include any and all relevant information about your bug, the file you were editing, "
    "your operating system, how to reproduce the error or problem and any thoughts you might have "
    "about how to remedy the problem: You never know what will be helpful! The more information "
    "you send us, the easier it will likely be for us to troubleshoot and hopefully get your "
    "problem resolved.";

namespace {

// Trims blanks and control characters (bytes up to 32) at both ends.
bool bFilled(const std::string& P_SA) {
    // True as soon as any byte is above 32. A text made only of blanks and control characters, or
    // an empty one, counts as not filled.
    for (const char ch : P_SA) {
        if (static_cast<unsigned char>(ch) > 32) {
            return true;
        }
    }
    return false;
}

} // namespace

TFeedbackCheck CheckFeedbackFields(const TFeedbackFields& P_FIELDS) {
    TFeedbackCheck r;
    r.bName = bFilled(P_FIELDS.saName);
    // Only an "@" somewhere in the text is required, so "a@" passes.
    r.bEmail = bFilled(P_FIELDS.saEmail) && P_FIELDS.saEmail.find('@') != std::string::npos;
    // All three fields must be filled for this one flag to be set.
    r.bCityStZip = bFilled(P_FIELDS.saCity) && bFilled(P_FIELDS.saState) && bFilled(P_FIELDS.saZip);
    r.bMemo = bFilled(P_FIELDS.saMemo);
    return r;
}

std::string saFeedbackMessage(const std::string& P_SACAPTION, const std::string& P_SAMEMO,
                              int32_t P_IVERSION, int32_t P_IREVISION) {
    // Version and revision are printed without padding, so 0 and 67 give "v0.67" and 0 and 5 give
    // "v0.5".
    return "\r\nVesko Vare v" + std::to_string(P_IVERSION) + "." + std::to_string(P_IREVISION) +
           "\r\n" + P_SACAPTION + "\r\n\r\n" + P_SAMEMO;
}

std::string saFeedbackBody(const TFeedbackFields& P_FIELDS, const std::string& P_SACAPTION,
                           int32_t P_IVERSION, int32_t P_IREVISION) {
    const std::pair<const char*, std::string> pairs[] = {
        {"iname=", P_FIELDS.saName},
        {"iemail=", P_FIELDS.saEmail},
        {"iphone1=", P_FIELDS.saPhone1},
        {"iphone2=", P_FIELDS.saPhone2},
        {"iaddress1=", P_FIELDS.saAddress1},
        {"iaddress2=", P_FIELDS.saAddress2},
        {"icity=", P_FIELDS.saCity},
        {"istate=", P_FIELDS.saState},
        {"izip=", P_FIELDS.saZip},
        {"tamessage=", saFeedbackMessage(P_SACAPTION, P_FIELDS.saMemo, P_IVERSION, P_IREVISION)},
    };
    std::string sa;
    for (const auto& [key, value] : pairs) {
        // Puts '&' only between pairs, never before the first one.
        if (!sa.empty()) {
            sa += '&';
        }
        sa += key;
        sa += saEncodeURI(value);
    }
    return sa;
}

bool bFeedbackSent(int32_t P_ICODE) {
    // Only 302 counts as sent. A 200 reply means the script did not redirect, so it is a failure.
    return P_ICODE == 302;
}

bool bFeedbackAddressAllowed(const std::string& P_SAADDRESS, bool P_BBUILTIN) {
    const QUrl url(QString::fromUtf8(P_SAADDRESS), QUrl::StrictMode);
    // A URL that fails strict parsing, or has no host, is refused before its scheme is looked at.
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    // Any HTTPS address that has a host is allowed.
    if (scheme == "https") {
        return true;
    }
    if (scheme != "http") {
        return false;
    }
    const QString host = url.host().toLower();
    static const QRegularExpression loopback4(R"(^127(\.\d{1,3}){3}$)");
    // The host has been lower-cased, so "LOCALHOST" matches as well.
    return P_BBUILTIN || host == "localhost" || host == "::1" || loopback4.match(host).hasMatch();
}

std::string saFeedbackNote(bool P_BENCRYPTED) {
    return std::string("Field names in Bold are required fields.\r\n\r\nNOTE: ") +
           (P_BENCRYPTED ? "This message is sent encrypted, but please still do not send"
                         : "This message is not being sent encrypted, therefore please do not "
                           "send") +
           " sensitive information like credit card numbers, your social security # or passwords "
           "to any of your systems. Be smart about it.";
}
