/*
 * Tests the feedback form's pure logic. saFeedbackBody URL-encodes ten fields into a form body in
 * a fixed key order, and opens the message field with a header built by saFeedbackMessage from a
 * caption and a version pair. CheckFeedbackFields reports which required groups are filled.
 * bFeedbackSent reads the server's response code, and bFeedbackAddressAllowed decides whether a
 * server address may be contacted.
 */
#include "features/online/feedback.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Fields named by their keys' order, with one text put into every field.
TFeedbackFields AllFields(const std::string& P_SA) {
    // The braces fill TFeedbackFields in member order, which is also the order of the keys in the
    // body.
    return {P_SA, P_SA, P_SA, P_SA, P_SA, P_SA, P_SA, P_SA, P_SA, P_SA};
}

} // namespace

// Each field's text in every field; the body written out by hand.
TEST(FeedbackBody, EncodesEveryFieldByteForByte) {
    // Spaces become '+'. Every other byte except ASCII letters and digits becomes %XX in
    // upper-case hex, including '.', '-', '_', '~', NUL and bytes above 0x7F.
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"Test User", "Test+User"},
        {"", ""},
        {"  ", "++"},
        {"a\r\nb", "a%0D%0Ab"},
        {"x.y-z_w~v", "x%2Ey%2Dz%5Fw%7Ev"},
        {"a@b&c=d+e%", "a%40b%26c%3Dd%2Be%25"},
        {"\xc3\xa9\xff\x80", "%C3%A9%FF%80"},
        {std::string("n\0l", 3), "n%00l"},
    };
    // The encoded message header: CRLF, the program name with "v0.67" built from version 0 and
    // revision 67, CRLF, the caption, then two CRLFs before the memo.
    const std::string version = "%0D%0AVesko+Vare+v0%2E67%0D%0ACap%0D%0A%0D%0A";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        const std::string e = c.encoded;
        EXPECT_EQ(saFeedbackBody(AllFields(c.text), "Cap", 0, 67),
                  "iname=" + e + "&iemail=" + e + "&iphone1=" + e + "&iphone2=" + e +
                      "&iaddress1=" + e + "&iaddress2=" + e + "&icity=" + e + "&istate=" + e +
                      "&izip=" + e + "&tamessage=" + version + e);
    }
}

TEST(FeedbackBody, FieldsInTheirPlacesAndTheFormsTitle) {
    // gsaBugReportCaption's text appears encoded in the header, which fixes its wording.
    const TFeedbackFields f{"Test User", "me@x", "1", "2", "A1", "A2", "Town", "ST", "123", "Hi"};
    EXPECT_EQ(saFeedbackBody(f, gsaBugReportCaption, 0, 67),
              "iname=Test+User&iemail=me%40x&iphone1=1&iphone2=2&iaddress1=A1&iaddress2=A2"
              "&icity=Town&istate=ST&izip=123&tamessage=%0D%0AVesko+Vare+v0%2E67%0D%0ASubmit+Bug+"
              "Report+to+Vesko%2C+LLC%0D%0A%0D%0AHi");
    // Unencoded, version 2 and revision 5 read "v2.5".
    EXPECT_EQ(saFeedbackMessage("T", "m", 2, 5), "\r\nVesko Vare v2.5\r\nT\r\n\r\nm");
}

// Name, an e-mail containing '@', city, state and zip as one group, and the memo are required.
// "\x01" counts as blank, while " @ " passes on its '@' alone.
TEST(FeedbackForm, RequiredFields) {
    struct Case {
        const char* what;
        TFeedbackFields f;
        bool name, email, city, memo;
    };
    const TFeedbackFields ok{"N", "a@b", "", "", "", "", "C", "S", "Z", "M"};
    // Copies the complete form and replaces one member through a pointer to member.
    auto with = [&ok](auto member, const char* text) {
        TFeedbackFields f = ok;
        f.*member = text;
        return f;
    };
    const Case cases[] = {
        {"complete", ok, true, true, true, true},
        {"blank name", with(&TFeedbackFields::saName, "  \t\r\n"), false, true, true, true},
        {"email without @", with(&TFeedbackFields::saEmail, "me.example"), true, false, true, true},
        {"email just @", with(&TFeedbackFields::saEmail, " @ "), true, true, true, true},
        {"blank email with @ inside blanks", with(&TFeedbackFields::saEmail, "\x01"), true, false,
         true, true},
        {"no state", with(&TFeedbackFields::saState, " "), true, true, false, true},
        {"no zip", with(&TFeedbackFields::saZip, ""), true, true, false, true},
        {"no city", with(&TFeedbackFields::saCity, "\t"), true, true, false, true},
        {"blank memo", with(&TFeedbackFields::saMemo, "\r\n \r\n"), true, true, true, false},
        {"phones and addresses are optional", with(&TFeedbackFields::saPhone1, ""), true, true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFeedbackCheck r = CheckFeedbackFields(c.f);
        EXPECT_EQ(r.bName, c.name);
        EXPECT_EQ(r.bEmail, c.email);
        EXPECT_EQ(r.bCityStZip, c.city);
        EXPECT_EQ(r.bMemo, c.memo);
        EXPECT_EQ(r.bComplete(), c.name && c.email && c.city && c.memo);
    }
}

// Only 302 counts as sent; 200 and the other redirects do not.
TEST(FeedbackForm, OnlyARedirectMeansSent) {
    for (int32_t code : {0, 200, 301, 303, 404, 500}) {
        EXPECT_FALSE(bFeedbackSent(code)) << code;
    }
    EXPECT_TRUE(bFeedbackSent(302));
}

// https passes in any letter case. Plain http needs the built-in flag or a loopback host. A host
// that only starts with "127." is not loopback, and other schemes or no scheme are refused even
// when built in.
TEST(FeedbackForm, PlainHttpOnlyToTheBuildsAddressOrThisMachine) {
    struct Case {
        const char* address;
        bool builtin;
        bool allowed;
    };
    const Case cases[] = {
        {"https://vesko.example.net", false, true},
        {"HTTPS://vesko.example.net", false, true},
        {"http://vesko.example.net", false, false},
        {"http://vesko.example.net", true, true},
        {"http://127.0.0.1:8080", false, true},
        {"http://localhost:1", false, true},
        {"http://[::1]:99", false, true},
        {"http://127.evil.example", false, false},
        {"ftp://vesko.example.net", true, false},
        {"vesko.example.net", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bFeedbackAddressAllowed(c.address, c.builtin), c.allowed)
            << c.address << " builtin " << c.builtin;
    }
}
