/*
 * Turns the server's update-list reply into a verdict. EvaluateUpdateReply checks the HTTP status
 * and parses the XML with a node limit. It then walks down the xml, updates and program levels and
 * compares this program's published version with the running one through bNewerVersion. Every step
 * adds a line to DebugMessages. The window then shows saUpdateVerdictText, or saUpdateFailureText
 * on Failure.
 */
#include "features/online/update_check.h"

#include "foundation/strings.h"
#include "foundation/xml.h"

const char* const gsaUpdatesPath = "/veskosoftwareupdates.xml";
const char* const gsaUpdateFirewallNote =
    "Note: Your firewall software might pop up a window mentioning that this software is trying "
    "to go on the internet. If it does, you have to allow it to do so in order for this process "
    "to work correctly.";

namespace {

// An update list has a handful of nodes; a reply with more is not one.
constexpr int32_t kMaxReplyNodes = 10000;

VFC_XML* ChildrenOf(VFC_XML& P_XML) {
    // Null when the current item has no children, so every caller checks the result.
    return P_XML.XMLItem()->Children();
}

// The number in the child element P_SANAME of the current item (found case-insensitively), 0
// without one.
int32_t iChildNumber(VFC_XML& P_XML, const char* P_SANAME) {
    VFC_XML* kids = ChildrenOf(P_XML);
    // Item_saValue reads the child that the search found.
    if (kids == nullptr || !kids->FoundItem_saName(P_SANAME, false)) {
        return 0;
    }
    return static_cast<int32_t>(iVal(kids->Item_saValue()));
}

bool bIsThisProgram(VFC_XML& P_XML) {
    VFC_XDL& attrs = *P_XML.XMLItem()->ATTRXDL;
    // The element name and the attribute value must match exactly; only the attribute's name is
    // looked up without regard to case.
    return P_XML.Item_saName() == "program" && attrs.FoundItem_saName("name", false) &&
           attrs.Item_saValue() == "zarorevad";
}

} // namespace

bool bNewerVersion(int32_t P_IVERSION, int32_t P_IREVISION, int32_t P_IPUBVERSION,
                   int32_t P_IPUBREVISION) {
    // Running 0.67 against a published 0.68 counts as newer. Running 1.0 against a published 0.99
    // does not, because the version is compared before the revision.
    return P_IVERSION < P_IPUBVERSION ||
           (P_IVERSION == P_IPUBVERSION && P_IREVISION < P_IPUBREVISION);
}

TUpdateCheck EvaluateUpdateReply(int32_t P_ICODE, const std::string& P_SAREPLY, int32_t P_IVERSION,
                                 int32_t P_IREVISION) {
    TUpdateCheck r;
    // Records the reason, marks Failure and returns a copy of the result, so every message
    // gathered so far reaches the caller.
    auto fail = [&r](const std::string& P_SA) {
        r.DebugMessages.push_back(P_SA);
        r.Verdict = TUpdateVerdict::Failure;
        return r;
    };
    // The raw reply is logged first, before any check can fail.
    r.DebugMessages.push_back("Resultcode:" + std::to_string(P_ICODE) + "\r\n" + P_SAREPLY);
    if (P_ICODE != 200) {
        return fail("Resultcode causes error condition:" + std::to_string(P_ICODE) + "\r\n");
    }
    VFC_XML xml;
    // Set before parsing so that the parser is limited to kMaxReplyNodes nodes.
    xml.iMaxNodes = kMaxReplyNodes;
    if (!xml.bParseXML(P_SAREPLY)) {
        return fail("xml.bParseXML failed");
    }
    // Each successful search makes the found node that level's current item, and ChildrenOf
    // descends from it.
    if (!xml.FoundItem_saName("xml", false)) {
        return fail("unable to locate xml node");
    }
    VFC_XML* updates = ChildrenOf(xml);
    if (updates == nullptr || !updates->FoundItem_saName("updates", false)) {
        return fail("unable to locate updates node");
    }
    VFC_XML* programs = ChildrenOf(*updates);
    // An updates element without children is a failure, not NotListed.
    if (programs == nullptr || programs->iItems == 0) {
        return fail("zero nodes in node2 (updates)");
    }
    // The verdict stays NotListed unless an entry for this program turns up.
    r.Verdict = TUpdateVerdict::NotListed;
    for (bool b = programs->MoveFirst(); b; b = programs->MoveNext()) {
        r.DebugMessages.push_back("node2.item_saname:" + programs->Item_saName());
        if (bIsThisProgram(*programs)) {
            r.iVersion = iChildNumber(*programs, "version");
            r.iRevision = iChildNumber(*programs, "revision");
            r.Verdict = bNewerVersion(P_IVERSION, P_IREVISION, r.iVersion, r.iRevision)
                            ? TUpdateVerdict::NewVersion
                            : TUpdateVerdict::NoNewVersion;
            // Any later entries for the same program are not read.
            break;
        }
    }
    return r;
}

std::string saUpdateVerdictText(TUpdateVerdict P_VERDICT) {
    const std::string saNope =
        "Nope.. no new version yet.\r\n\r\nHowever... if you think it is time for a new version, "
        "send us some feedback so we know people are using the program and are interested in it "
        "being maintained!";
    switch (P_VERDICT) {
    case TUpdateVerdict::NewVersion:
        return "There is a NEW VERSION!\r\n\r\nIf you want the new version, click the button "
               "provided above to go to the product page.";
    case TUpdateVerdict::NoNewVersion:
        return saNope;
    case TUpdateVerdict::NotListed:
        // The trailing "!" is the only thing that tells an unlisted program from an up-to-date
        // one.
        return saNope + "!";
    case TUpdateVerdict::Failure:
        break;
    }
    // Failure has no verdict text; its message comes from saUpdateFailureText.
    return {};
}

std::string saUpdateFailureText() {
    return "We're sorry...\r\n\r\nVesko Vare had a problem communicating with the "
           "server...\r\n\r\nPlease try again later.\r\n\r\nIf this problem persists and you "
           "have a minute, we would appreciate it if you could report the issue to us.";
}
