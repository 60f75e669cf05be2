// The Help menu's windows against a real HTTP server on this machine, reached through the
// run-time server address (VESKO_SERVER).
#include "app/online/frmabout.h"
#include "app/online/frmfeedback.h"
#include "app/online/frmhelp.h"
#include "app/online/frmstatus.h"
#include "app/online/frmupdates.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "platform/services/service_hooks.h"
#include "platform/services/web_addresses.h"
#include "tests/support/app/text_fit.h"
#include "tests/support/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// Answers each request with the scripted status and body and records what it received.
class TestServer {
public:
    // Status code written into every reply; tests change it between requests.
    int iStatus = 200;
    std::string saBody;
    // An entry is added only once the headers and as many body bytes as Content-Length announces
    // have arrived.
    std::vector<std::string> Requests; // request line, headers and body as received

    // Listens on the loopback address at a port the system picks, then publishes that address so
    // the code under test sends its requests here.
    TestServer() {
        EXPECT_TRUE(PVT_Server.listen(QHostAddress::LocalHost));
        QObject::connect(&PVT_Server, &QTcpServer::newConnection, [this] {
            // Each connection gets its own buffer, because a request can arrive over several
            // readyRead signals.
            while (QTcpSocket* s = PVT_Server.nextPendingConnection()) {
                // Shared so the buffer lives as long as the connection's handler that captures it.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    // Until the blank line that ends the headers arrives, nothing can be parsed;
                    // the handler waits for more data.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) {
                        return;
                    }
                    // Lower-cased so the Content-Length header is found whatever its
                    // capitalisation.
                    const QByteArray head = buffer->left(end).toLower();
                    const qsizetype cl = head.indexOf("content-length:");
                    // 15 is the length of "content-length:". The value runs from there to the next
                    // '\r', so "content-length: 42\r" gives 42. Without the header the body length
                    // is 0.
                    const qsizetype len = cl < 0
                                              ? 0
                                              : head.mid(cl + 15, head.indexOf('\r', cl) - cl - 15)
                                                    .trimmed()
                                                    .toLongLong();
                    // The body is still incomplete, so the handler waits for the next readyRead.
                    if (buffer->size() < end + 4 + len) {
                        return;
                    }
                    // The whole raw request is stored, so tests can check the request line,
                    // headers and body.
                    Requests.push_back(buffer->toStdString());
                    // Every reply carries a Location header, and Connection: close, so each
                    // request uses a fresh connection.
                    const QByteArray reply =
                        "HTTP/1.1 " + QByteArray::number(iStatus) +
                        " X\r\nContent-Length: " + QByteArray::number(qsizetype(saBody.size())) +
                        "\r\nLocation: /thanks\r\nConnection: close\r\n\r\n" +
                        QByteArray::fromStdString(saBody);
                    s->write(reply);
                    s->disconnectFromHost();
                });
                // The socket frees itself once the client side has gone.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        qputenv("VESKO_SERVER", "http://127.0.0.1:" + QByteArray::number(PVT_Server.serverPort()));
    }
    // Unset so no later code reaches the address of a server that no longer exists.
    ~TestServer() { qunsetenv("VESKO_SERVER"); }

    // The body of the last request.
    std::string saLastBody() const {
        // Requires at least one recorded request, because back() on an empty vector is undefined.
        const std::string& r = Requests.back();
        return r.substr(r.find("\r\n\r\n") + 4);
    }

private:
    QTcpServer PVT_Server;
};

// P_SATOP names the root element, so a case can capitalise it.
std::string saList(const std::string& P_SAPROGRAMS, const char* P_SATOP = "xml") {
    return std::string("<") + P_SATOP + "><updates>" + P_SAPROGRAMS + "</updates></" + P_SATOP +
           ">";
}

// P_SAELEMENT names the entry's element, so a case can capitalise it.
std::string saEntry(const char* P_SAVERSION, const char* P_SAREVISION,
                    const char* P_SAELEMENT = "program") {
    return std::string("<") + P_SAELEMENT + " name=\"zarorevad\"><version>" + P_SAVERSION +
           "</version><revision>" + P_SAREVISION + "</revision></" + P_SAELEMENT + ">";
}

// Label text when the reply shows no newer version; gNew is the text when it does.
const std::string gNope = "Nope.. no new version yet.\r\n\r\nHowever... if you think it is time "
                          "for a new version, send us some feedback so we know people are using "
                          "the program and are interested in it being maintained!";
const std::string gNew = "There is a NEW VERSION!\r\n\r\nIf you want the new version, click the "
                         "button provided above to go to the product page.";

// Runs P_ACT on the modal window a command opens, then closes it.
void OnModal(const std::function<void(QWidget*)>& P_ACT) {
    // A zero timer fires on the next event-loop pass. Here that pass runs inside the modal
    // window's own loop, while the command that opened it has not yet returned.
    QTimer::singleShot(0, [P_ACT] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        P_ACT(w);
        // Closing the window ends its modal loop, and only then does the trigger call return.
        w->close();
    });
}

std::string saLabel(QLabel* P_L) {
    return P_L->text().toStdString();
}

// Each test gets its own server, and program launches are recorded instead of run.
class Online : public ScriptedTest {
protected:
    TestServer server;
    std::vector<std::vector<std::string>> BrowserCalls;

    Online() {
        // No browser is started: the arguments are kept and the launch is reported as a success.
        ServiceHooks().startProgram = [this](const TProgramRequest& r, std::string&) {
            BrowserCalls.push_back(r.Args);
            return true;
        };
    }
    // The hook is cleared so later tests launch programs normally.
    ~Online() override { ServiceHooks().startProgram = nullptr; }
};

TEST_F(Online, UpdateRepliesGiveTheirTextsAndButtons) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool sorry;
        std::string text;
        bool getNew;
    };
    // Each reply is compared with an installed 0.67. Revision 68 with the same version is newer.
    // Version -1 is older even with revision 99, so the version decides first. A 404 leaves the
    // waiting text and raises one apology box. With two entries, 0.1 followed by 9.9, the result
    // is still no new version.
    const Case cases[] = {
        {"404", 404, "<html>Not Found</html>", true, "Please wait...", false},
        {"equal", 200, saList(saEntry("0", "67")), false, gNope, false},
        {"revision older", 200, saList(saEntry("0", "66")), false, gNope, false},
        {"revision newer", 200, saList(saEntry("0", "68")), false, gNew, true},
        {"version newer", 200, saList(saEntry("1", "0")), false, gNew, true},
        {"version older", 200, saList(saEntry("-1", "99")), false, gNope, false},
        {"Program capitalised", 200, saList(saEntry("5", "0", "Program")), false, gNope + "!",
         false},
        {"XML capitalised", 200, saList(saEntry("0", "68"), "XML"), false, gNew, true},
        {"two entries", 200, saList(saEntry("0", "1") + saEntry("9", "9")), false, gNope, false},
        {"entry without version", 200, saList("<program name=\"zarorevad\"><x/></program>"), false,
         gNope, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.iStatus = c.status;
        server.saBody = c.body;
        // Cleared for each case, so the message count belongs to that case alone.
        script.PlainMessages.clear();
        TfrmUpdates frm(nullptr);
        frm.iZarorEvadVersion = 0;
        frm.iZarorEvadRevision = 67;
        frm.show();
        // The check finishes within the click: the request and the label are already in place when
        // it returns.
        QTest::mouseClick(frm.bbtnCheckForUpdates, Qt::LeftButton);
        ASSERT_FALSE(server.Requests.empty());
        // rfind at position 0 returning 0 means the request starts with this line.
        EXPECT_EQ(server.Requests.back().rfind("GET /veskosoftwareupdates.xml HTTP/1.1\r\n", 0),
                  0u);
        EXPECT_EQ(saLabel(frm.lblMsg), c.text);
        // One box on failure, none otherwise.
        EXPECT_EQ(script.PlainMessages.size(), c.sorry ? 1u : 0u);
        if (c.sorry && !script.PlainMessages.empty()) {
            EXPECT_EQ(script.PlainMessages[0].rfind("We're sorry...\r\n\r\nVesko Vare had a "
                                                    "problem communicating with the server...",
                                                    0),
                      0u);
        }
        // The two buttons swap: Get New appears only when there is a new version, and Check hides
        // then.
        EXPECT_EQ(frm.bbtnGetNew->isVisible(), c.getNew);
        EXPECT_EQ(frm.bbtnCheckForUpdates->isVisible(), !c.getNew);
        EXPECT_TRUE(frm.bbtnCheckForUpdates->isEnabled());
        EXPECT_TRUE(frm.bbtnCancel->isEnabled());
    }
}

// After a check the keyboard reaches the window's buttons again: Space on the focused button
// checks once more, or opens the product page once there is a new version.
TEST_F(Online, KeysReachTheButtonsAfterACheck) {
    TfrmUpdates frm(nullptr);
    frm.iZarorEvadVersion = 0;
    frm.iZarorEvadRevision = 67;
    frm.show();
    frm.activateWindow();
    // The window must be active for a widget to hold keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    const auto space = [] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Space);
    };
    server.saBody = saList(saEntry("0", "67"));
    space();
    ASSERT_EQ(server.Requests.size(), 1u);
    ASSERT_EQ(saLabel(frm.lblMsg), gNope);
    server.saBody = saList(saEntry("0", "68"));
    space();
    ASSERT_EQ(server.Requests.size(), 2u);
    ASSERT_TRUE(frm.bbtnGetNew->isVisible());
    // Focus is now on the Get New button, so this Space opens the product page instead of checking
    // again.
    space();
    ASSERT_EQ(BrowserCalls.size(), 1u);
    EXPECT_NE(BrowserCalls[0].back().find(saProductPage()), std::string::npos);
}

TEST_F(Online, NoServerIsAFailure) {
    // Nothing is expected to listen on port 1, so the connection fails. The server's destructor
    // removes this value again.
    qputenv("VESKO_SERVER", "http://127.0.0.1:1");
    TfrmUpdates frm(nullptr);
    frm.show();
    QTest::mouseClick(frm.bbtnCheckForUpdates, Qt::LeftButton);
    EXPECT_EQ(saLabel(frm.lblMsg), "Please wait...");
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(script.PlainMessages[0].rfind("We're sorry...", 0), 0u);
}

// The product page comes from the build, never from the reply; nothing of the reply is run.
TEST_F(Online, ProductPageButtonOpensTheBuildsPageOnly) {
    // The reply carries its own url attribute and url element; only saProductPage may reach the
    // browser.
    server.saBody = saList("<program name=\"zarorevad\" url=\"http://evil.example/x.sh\"><version>"
                           "1</version><revision>0</revision><url>file:///bin/sh</url></program>");
    TfrmUpdates frm(nullptr);
    frm.show();
    QTest::mouseClick(frm.bbtnCheckForUpdates, Qt::LeftButton);
    ASSERT_TRUE(frm.bbtnGetNew->isVisible());
    // A check by itself opens nothing.
    EXPECT_TRUE(BrowserCalls.empty());
    QTest::mouseClick(frm.bbtnGetNew, Qt::LeftButton);
    ASSERT_EQ(BrowserCalls.size(), 1u);
    EXPECT_EQ(BrowserCalls[0].back(), saProductPage());
    EXPECT_EQ(saProductPage().rfind("https://", 0), 0u);
}

// Status shows the document, its switch reaches the next update check, and the update window
// keeps what it found for later openings.
TEST_F(Online, StatusValuesAndTheDebugSwitchReachTheUpdateWindow) {
    TfrmEditor frm;
    OnModal([](QWidget* w) {
        auto* st = qobject_cast<TfrmStatus*>(w);
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->windowTitle(), "Status");
        EXPECT_EQ(st->vareFilename->text(), "New Document");
        EXPECT_EQ(st->lblChanges->text(), "FALSE");
        EXPECT_EQ(st->lblCompileExitStatus->text(), "None");
        EXPECT_EQ(st->lblCurrentSyntaxEditor->text(), "SEANY");
        EXPECT_FALSE(st->chkDebug->isChecked());
        // Clicking the unchecked box turns the debug switch on.
        QTest::mouseClick(st->chkDebug, Qt::LeftButton);
    });
    frm.findChild<QAction*>("mnuHelp_Status")->trigger();
    // The status window's switch is written to the editor's bDebug.
    EXPECT_TRUE(frm.QazVare->bDebug);

    server.saBody = saList(saEntry("0", "68"));
    OnModal([](QWidget* w) {
        auto* up = qobject_cast<TfrmUpdates*>(w);
        ASSERT_NE(up, nullptr);
        QTest::mouseClick(up->bbtnCheckForUpdates, Qt::LeftButton);
    });
    frm.findChild<QAction*>("mnuHelp_Update")->trigger();
    // With debug on, the check also shows the result code with the raw body, and then a line
    // naming the node it read.
    ASSERT_GE(script.PlainMessages.size(), 2u);
    EXPECT_EQ(script.PlainMessages[0], "Resultcode:200\r\n" + server.saBody);
    EXPECT_EQ(script.PlainMessages[1], "node2.item_saname:program");

    // Debug off again: no boxes; the window still shows what the first check found.
    OnModal([](QWidget* w) { QTest::mouseClick(w->findChild<QCheckBox*>(), Qt::LeftButton); });
    frm.findChild<QAction*>("mnuHelp_Status")->trigger();
    EXPECT_FALSE(frm.QazVare->bDebug);
    script.PlainMessages.clear();
    OnModal([](QWidget* w) {
        auto* up = qobject_cast<TfrmUpdates*>(w);
        ASSERT_NE(up, nullptr);
        // No check is clicked this time: the Get New button and the label come from the earlier
        // check.
        EXPECT_FALSE(up->bDebug);
        EXPECT_TRUE(up->bbtnGetNew->isVisible());
        EXPECT_EQ(saLabel(up->lblMsg), gNew);
    });
    frm.findChild<QAction*>("mnuHelp_Update")->trigger();
    // With debug off, no boxes appear.
    EXPECT_TRUE(script.PlainMessages.empty());
}

TEST_F(Online, AboutFirstLineIsTheVersion) {
    TfrmEditor frm;
    OnModal([this](QWidget* w) {
        auto* ab = qobject_cast<TfrmAbout*>(w);
        ASSERT_NE(ab, nullptr);
        const QString text = ab->Label1->text();
        // The label's first line, up to '\r', is the version, which matches the installed 0.67.
        EXPECT_EQ(text.left(text.indexOf('\r')), "v0.67");
        EXPECT_EQ(ab->windowTitle(), "About...");
        // The bottom title is the shadow, offset 2 by 2 from the top one.
        EXPECT_EQ(ab->lblTitleBottom->pos() - ab->lblTitleTop->pos(), QPoint(2, 2));
        EXPECT_TRUE(ab->BitBtn2->isVisible());
        QTest::mouseClick(ab->BitBtn2, Qt::LeftButton);
        // The button opens a page through the hooked launcher, so exactly one call is recorded.
        EXPECT_EQ(BrowserCalls.size(), 1u);
    });
    frm.findChild<QAction*>("mnuHelp_About")->trigger();
}

// Types P_SA into the widget as a user would.
void Type(QWidget* P_W, const QString& P_SA) {
    // Focus moves to the widget first, as a click into it would.
    P_W->setFocus();
    QTest::keyClicks(P_W, P_SA);
}

TEST_F(Online, FeedbackRequiredFieldsAndTheBodyPosted) {
    TfrmEditor frm;
    OnModal([this](QWidget* w) {
        auto* fb = qobject_cast<TfrmFeedBack*>(w);
        ASSERT_NE(fb, nullptr);
        EXPECT_EQ(fb->windowTitle(), "Submit Bug Report to Vesko, LLC");
        const QColor maroon(128, 0, 0);
        EXPECT_FALSE(fb->bbtnSubmit->isEnabled());
        // Maroon marks a required field that is still unfilled; Submit stays disabled meanwhile.
        EXPECT_EQ(fb->lblName->palette().color(QPalette::WindowText), maroon);
        // Spaces alone do not fill the name.
        Type(fb->VareName, "  ");
        EXPECT_EQ(fb->lblName->palette().color(QPalette::WindowText), maroon);
        // Typed after the two spaces, so the name becomes "  Test User", as checked after sending.
        Type(fb->VareName, "Test User");
        EXPECT_NE(fb->lblName->palette().color(QPalette::WindowText), maroon);
        // An address without '@' is still marked; "@x" is then appended to make me.example@x.
        Type(fb->VareEmail, "me.example");
        EXPECT_EQ(fb->lblEmail->palette().color(QPalette::WindowText), maroon);
        Type(fb->VareEmail, "@x");
        Type(fb->VareCity, "Town");
        Type(fb->VareState, "S.");
        // Still disabled, because the zip and the message are empty.
        EXPECT_FALSE(fb->bbtnSubmit->isEnabled());
        Type(fb->VareZip, "1-2_3~");
        Type(fb->VarePhone1, "+1 555");
        Type(fb->Memo, "Hi");
        QTest::keyClick(fb->Memo, Qt::Key_Return);
        // Keys beyond ASCII do not type through QTest: pasted, as a user might.
        fb->Memo->insertPlainText(QString::fromUtf8("\xc3\xa9!"));
        EXPECT_TRUE(fb->bbtnSubmit->isEnabled());
        // Tab leaves the message for Submit, and types nothing into it.
        fb->activateWindow();
        // Focus checks need the feedback window itself to be active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fb));
        fb->Memo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), fb->Memo);
        // Tab moves focus to Submit instead of inserting a tab into the message.
        QTest::keyClick(fb->Memo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), fb->bbtnSubmit);
        EXPECT_EQ(fb->lblMemo->palette().color(QPalette::WindowText),
                  fb->palette().color(QPalette::WindowText));

        server.iStatus = 200;
        // A 200 reply counts as a failure; only the redirect at 302 below counts as success.
        QTest::mouseClick(fb->bbtnSubmit, Qt::LeftButton);
        ASSERT_EQ(script.PlainMessages.size(), 1u);
        EXPECT_EQ(script.PlainMessages[0].rfind("Unfortunately there was a problem", 0), 0u);
        ASSERT_EQ(server.Requests.size(), 1u);
        const std::string& req = server.Requests[0];
        EXPECT_EQ(req.rfind("POST /contact.php HTTP/1.1\r\n", 0), 0u);
        EXPECT_NE(req.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"),
                  std::string::npos);
        // Spaces become '+', and '.', '-', '_', '~' and other punctuation are percent-encoded. The
        // message starts with a line break, the program name and version, the window caption and a
        // blank line. Return is sent as %0D%0A, and é as its UTF-8 bytes.
        EXPECT_EQ(server.saLastBody(),
                  "iname=++Test+User&iemail=me%2Eexample%40x&iphone1=%2B1+555&iphone2=&iaddress1="
                  "&iaddress2=&icity=Town&istate=S%2E&izip=1%2D2%5F3%7E&tamessage=%0D%0AVesko+"
                  "Vare+v0%2E67%0D%0ASubmit+Bug+Report+to+Vesko%2C+LLC%0D%0A%0D%0AHi%0D%0A%C3%A9"
                  "%21");

        server.iStatus = 302;
        QTest::mouseClick(fb->bbtnSubmit, Qt::LeftButton);
        ASSERT_EQ(script.PlainMessages.size(), 2u);
        EXPECT_EQ(script.PlainMessages[1], "Thank you! Your message was sent successfully.");
        // The fields keep their contents after a successful send.
        EXPECT_EQ(fb->VareName->text(), "  Test User");
        EXPECT_EQ(server.saLastBody().substr(0, 19), "iname=++Test+User&i");
    });
    frm.findChild<QAction*>("mnuHelp_BugReport")->trigger();
}

// Personal details go over plain HTTP only to this machine or the build's own address.
TEST_F(Online, FeedbackRefusesPlainHttpToAnotherHost) {
    // A plain-HTTP address on another host.
    qputenv("VESKO_SERVER", "http://vesko.example.net");
    TfrmFeedBack fb(nullptr);
    fb.saCaption = "C";
    fb.show();
    for (QLineEdit* e : {fb.VareName, fb.VareEmail, fb.VareCity, fb.VareState, fb.VareZip}) {
        Type(e, "a@b");
    }
    Type(fb.Memo, "m");
    ASSERT_TRUE(fb.bbtnSubmit->isEnabled());
    std::vector<THttpRequest> sent;
    // Stands in for the network and would report 302 success, so an empty list shows nothing was
    // sent.
    ServiceHooks().httpSend = [&sent](const THttpRequest& r, int32_t& code) {
        sent.push_back(r);
        code = 302;
        return std::string();
    };
    QTest::mouseClick(fb.bbtnSubmit, Qt::LeftButton);
    // Reset right after the click, so a failing assertion below cannot leave the hook set for
    // later tests.
    ServiceHooks().httpSend = nullptr;
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(script.PlainMessages[0].rfind("Unfortunately", 0), 0u);
}

// Each window of the Help menu as a user opens it, and the help window the menu shows when no
// browser starts: its texts whole at the default font.
TEST_F(Online, HelpWindowsShowEveryTextWhole) {
    TfrmEditor frm;
    // Pairs of widget names whose texts may overlap without failing.
    const struct {
        const char* action;
        std::set<std::pair<QString, QString>> overlaps;
    } cases[] = {
        {"mnuHelp_Feedback", {}},
        {"mnuHelp_BugReport", {}},
        // The title's black copy is its shadow.
        {"mnuHelp_About", {{"lblTitleTop", "lblTitleBottom"}}},
        {"mnuHelp_Status", {}},
        {"mnuHelp_Update", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        bool bSeen = false;
        OnModal([&](QWidget* w) {
            bSeen = true;
            ExpectTextsWhole(w, c.overlaps);
        });
        frm.findChild<QAction*>(c.action)->trigger();
        // Proves that the command opened a modal window and that the timer ran inside it.
        EXPECT_TRUE(bSeen);
    }
    // After a check the update window shows its longest text.
    server.saBody = saList(saEntry("0", "67"));
    OnModal([](QWidget* w) {
        QTest::mouseClick(qobject_cast<TfrmUpdates*>(w)->bbtnCheckForUpdates, Qt::LeftButton);
        ExpectTextsWhole(w, {});
    });
    frm.findChild<QAction*>("mnuHelp_Update")->trigger();

    // A failed launch makes the Help command show its own help window instead.
    ServiceHooks().startProgram = [](const TProgramRequest&, std::string& P_SAERROR) {
        P_SAERROR = "no browser";
        return false;
    };
    bool bHelp = false;
    OnModal([&bHelp](QWidget* w) {
        bHelp = qobject_cast<TfrmHelp*>(w) != nullptr;
        ExpectTextsWhole(w, {});
    });
    frm.findChild<QAction*>("mnuHelp_Help")->trigger();
    EXPECT_TRUE(bHelp);
}

} // namespace
