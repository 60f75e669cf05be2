/*
 * Tests the HTTP client, saHTTP_Send and saHttpExchange, against a local QTcpServer that records
 * each raw request and answers with a scripted reply, and checks the server address helpers. Cases
 * cover the exact request line and header order for GET and POST, binary bodies, status codes
 * returned with their bodies, redirects not followed, and the event loop turning while a request
 * waits. Every failure case (no listener, empty host, reply cut short, timeout) must give an empty
 * body and code 0. The server runs on the test's own thread, so it can only see and answer a
 * request while the client call processes events.
 */
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An HTTP server on 127.0.0.1 that records each request as received and answers it with a
// scripted reply (or, with an empty reply, never answers).
class ScriptedServer {
public:
    // listen() without a port takes any free port on the loopback address; saHost reads the port
    // back.
    explicit ScriptedServer(QByteArray P_REPLY) : PVT_Reply(std::move(P_REPLY)) {
        EXPECT_TRUE(PVT_Server.listen(QHostAddress::LocalHost));
        QObject::connect(&PVT_Server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = PVT_Server.nextPendingConnection();
            Requests.emplace_back();
            // The lambda captures an index rather than a reference, because a later emplace_back
            // may move the vector's elements.
            const size_t index = Requests.size() - 1;
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, index] {
                // A request may arrive over several readyRead signals, so bytes are appended until
                // it is complete.
                Requests[index] += socket->readAll();
                // With an empty reply the server records the request but never answers, which the
                // timeout test relies on.
                if (!PVT_Reply.isEmpty() && bComplete(Requests[index])) {
                    socket->write(PVT_Reply);
                    socket->disconnectFromHost();
                }
            });
        });
    }
    std::string saHost() const {
        return "http://127.0.0.1:" + std::to_string(PVT_Server.serverPort());
    }
    std::vector<QByteArray> Requests;

private:
    // Headers ended and as many body bytes as Content-Length says.
    static bool bComplete(const QByteArray& P_REQ) {
        // For example, for "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1", end points at the
        // blank line and size - end - 4 is 3 body bytes, which is at least 3, so the request is
        // complete.
        const qsizetype end = P_REQ.indexOf("\r\n\r\n");
        if (end < 0) {
            return false;
        }
        qsizetype length = 0;
        // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes. Without
        // the header, length stays 0, so a GET is complete at the blank line.
        for (const QByteArray& line : P_REQ.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                // mid(15) skips the 15 characters of "content-length:".
                length = line.mid(15).trimmed().toLongLong();
            }
        }
        return P_REQ.size() - end - 4 >= length;
    }
    QTcpServer PVT_Server;
    QByteArray PVT_Reply;
};

QByteArray Reply(const QByteArray& P_STATUS, const QByteArray& P_BODY,
                 const QByteArray& P_EXTRA = {}) {
    // P_EXTRA must be whole header lines, each ending in CRLF. Content-Length is taken from the
    // body, so the client can tell when the reply is complete.
    return "HTTP/1.1 " + P_STATUS + "\r\nContent-Length: " + QByteArray::number(P_BODY.size()) +
           "\r\nConnection: close\r\n" + P_EXTRA + "\r\n" + P_BODY;
}

QByteArray Headers(const QByteArray& P_REQ) {
    // Keeps the CRLF that ends the last header, so any header, including the last, can be found as
    // "\r\nName: value\r\n".
    return P_REQ.left(P_REQ.indexOf("\r\n\r\n") + 2);
}

TEST(HttpSend, GetSendsTheTwoHeadersInOrderAndNoBody) {
    // QByteArray built from a C string stops at the NUL, so the served body is only "<xml>", as
    // the check below expects.
    ScriptedServer server(Reply("200 OK", "<xml>\0bytes</xml>"));
    // Preset to a value no reply gives, to show the call writes the code.
    int32_t code = -5;
    const std::string saBody =
        saHTTP_Send(server.saHost(), "/veskosoftwareupdates.xml", false, "ignored=1", code);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(saBody, "<xml>");
    ASSERT_EQ(server.Requests.size(), 1u);
    const QByteArray req = server.Requests[0];
    EXPECT_TRUE(req.startsWith("GET /veskosoftwareupdates.xml HTTP/1.1\r\n")) << req.data();
    const QByteArray head = Headers(req);
    const qsizetype agent =
        head.indexOf("\r\nUser-Agent: Vesko/1.0 (Browser Class - vodo_browser)\r\n");
    const qsizetype cache = head.indexOf("\r\nCache-Control: max-age=0\r\n");
    EXPECT_GE(agent, 0) << head.data();
    EXPECT_GT(cache, agent) << head.data();
    EXPECT_FALSE(head.toLower().contains("content-type")) << head.data();
    // A Content-Length header is allowed only if it says 0.
    EXPECT_FALSE(head.toLower().contains("content-length: ") &&
                 !head.toLower().contains("content-length: 0"))
        << head.data();
    EXPECT_TRUE(req.endsWith("\r\n\r\n")) << req.data();
}

TEST(HttpSend, BinaryBodyArrivesWhole) {
    // The explicit length keeps the embedded NUL, and the body includes a byte above 0x7F and a
    // CRLF; all must come back unchanged.
    const QByteArray body("a\0b\xFF\r\n", 6);
    ScriptedServer server(Reply("200 OK", body));
    int32_t code = 0;
    EXPECT_EQ(saHTTP_Send(server.saHost(), "/x", false, "", code), body.toStdString());
    EXPECT_EQ(code, 200);
}

TEST(HttpSend, PostSendsTheBodyUnchangedAsAForm) {
    ScriptedServer server(Reply("200 OK", "thanks"));
    int32_t code = 0;
    // Already percent-encoded; the request must end with exactly these bytes, not encoded again.
    const std::string saData = "name=a%20b&text=line1%0D%0Aline2&sign=%2B%26";
    EXPECT_EQ(saHTTP_Send(server.saHost(), "/contact.php", true, saData, code), "thanks");
    EXPECT_EQ(code, 200);
    ASSERT_EQ(server.Requests.size(), 1u);
    const QByteArray req = server.Requests[0];
    EXPECT_TRUE(req.startsWith("POST /contact.php HTTP/1.1\r\n")) << req.data();
    EXPECT_TRUE(Headers(req).contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"))
        << req.data();
    EXPECT_TRUE(
        Headers(req).contains("\r\nUser-Agent: Vesko/1.0 (Browser Class - vodo_browser)\r\n"));
    EXPECT_TRUE(req.endsWith("\r\n\r\n" + QByteArray::fromStdString(saData))) << req.data();
}

struct StatusCase {
    const char* status;
    int32_t code;
    const char* body;
    const char* extra;
};

class HttpStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(HttpStatus, IsReturnedWithItsBodyAndNothingIsFollowed) {
    ScriptedServer server(Reply(GetParam().status, GetParam().body, GetParam().extra));
    int32_t code = 0;
    EXPECT_EQ(saHTTP_Send(server.saHost(), "/contact.php", true, "a=1", code), GetParam().body);
    EXPECT_EQ(code, GetParam().code);
    // A single request shows that the Location of a 3xx reply was not followed.
    EXPECT_EQ(server.Requests.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, HttpStatus,
    ::testing::Values(StatusCase{"302 Found", 302, "moved", "Location: /thanks.html\r\n"},
                      StatusCase{"301 Moved Permanently", 301, "", "Location: /elsewhere\r\n"},
                      StatusCase{"404 Not Found", 404, "<h1>Not Found</h1>", ""},
                      StatusCase{"500 Internal Server Error", 500, "oops", ""},
                      StatusCase{"200 OK", 200, "odd",
                                 "X-Odd:   spaced   \r\nSet-Cookie: a=b\r\n"}));

TEST(HttpSend, NoServerGivesAnEmptyBodyAndCodeZero) {
    std::string saHost;
    {
        // The probe closes when this block ends, so connecting to the port should be refused.
        QTcpServer probe; // a port that was free a moment ago and has no listener now
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        saHost = "http://127.0.0.1:" + std::to_string(probe.serverPort());
    }
    int32_t code = 200;
    EXPECT_EQ(saHTTP_Send(saHost, "/veskosoftwareupdates.xml", false, "", code), "");
    EXPECT_EQ(code, 0);
    code = 200;
    // An empty host fails the same way as an unreachable one.
    EXPECT_EQ(saHTTP_Send("", "/x", false, "", code), "");
    EXPECT_EQ(code, 0);
}

TEST(HttpSend, AServerThatNeverAnswersTimesOutWhileTheLoopRuns) {
    // Braces, because ScriptedServer server(QByteArray()) would declare a function instead of an
    // object.
    ScriptedServer server{QByteArray()};
    THttpRequest request;
    request.saHost = server.saHost();
    request.saFile = "/veskosoftwareupdates.xml";
    request.iTimeoutMs = 700;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    int32_t code = 200;
    EXPECT_EQ(saHttpExchange(request, code), "");
    EXPECT_EQ(code, 0);
    // 600 rather than 700 leaves room for timer slack.
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(server.Requests.size(), 1u); // the request did reach it
    // A 10 ms timer over about 700 ms shows the loop kept turning during the wait.
    EXPECT_GT(ticks, 10);
    // The default timeout is 30 s.
    EXPECT_EQ(THttpRequest{}.iTimeoutMs, 30000);
}

TEST(HttpSend, AReplyCutShortCountsAsNoReply) {
    // The reply promises 100 body bytes, sends 9 and closes, so it is a failure despite the 200
    // status.
    ScriptedServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    int32_t code = 7;
    EXPECT_EQ(saHTTP_Send(server.saHost(), "/x", false, "", code), "");
    EXPECT_EQ(code, 0);
}

TEST(ServerAddress, IsTheBuiltInHttpsAddressUnlessTheEnvironmentNamesAnother) {
    // Clears the server environment variable so the built-in address is read first.
    unsetenv("VESKO_SERVER");
    const std::string saBuiltIn = saServerAddress();
    EXPECT_EQ(saBuiltIn.rfind("https://", 0), 0u) << saBuiltIn;
    EXPECT_NE(saBuiltIn.back(), '/');
    EXPECT_EQ(saProductPage().rfind("https://", 0), 0u);
    EXPECT_EQ(saHelpPage().rfind("https://", 0), 0u);
    setenv("VESKO_SERVER", "http://127.0.0.1:8080/", 1);
    // A trailing slash is dropped, matching the built-in address, which never ends in '/'.
    EXPECT_EQ(saServerAddress(), "http://127.0.0.1:8080");
    setenv("VESKO_SERVER", "", 1);
    // An empty value counts as unset.
    EXPECT_EQ(saServerAddress(), saBuiltIn);
    // Unset again so later tests see the built-in address.
    unsetenv("VESKO_SERVER");
}

} // namespace
