/*
 * Sends one HTTP request and waits for the reply in a local event loop, and builds and starts the
 * browser command. saHTTP_Send fills a THttpRequest with the default time-out and passes it to
 * saHttpExchange. RunBrowser takes its arguments from bBrowserCommand and starts them through
 * bStartProgram without waiting. The exchange and the program start each defer to their
 * ServiceHooks entry when it is set.
 */
#include "platform/services/web.h"

#include "features/commands/command_line.h"
#include "platform/services/programs.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

std::string saHttpExchange(const THttpRequest& P_REQUEST, int32_t& P_IRESULTCODE) {
    // Set first, so the hook and every early return start from 0.
    P_IRESULTCODE = 0;
    if (ServiceHooks().httpSend) {
        return ServiceHooks().httpSend(P_REQUEST, P_IRESULTCODE);
    }
    const QUrl url(QString::fromUtf8(P_REQUEST.saHost + P_REQUEST.saFile));
    // A malformed URL, or one without a host, returns an empty body with no request sent.
    if (!url.isValid() || url.host().isEmpty()) {
        return {};
    }
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Vesko/1.0 (Browser Class - vodo_browser)");
    request.setRawHeader("Cache-Control", "max-age=0");
    // A 3xx reply comes back as it is, with its own status and body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(P_REQUEST.iTimeoutMs);

    // The manager lives only for this exchange, and the reply is deleted before the manager goes
    // out of scope.
    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr;
    if (P_REQUEST.bPost) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager.post(request, QByteArray::fromStdString(P_REQUEST.saPostData));
    } else {
        reply = manager.get(request);
    }
    QEventLoop loop;
    // Connected before the isFinished check, so a reply that finishes meanwhile still quits the
    // loop, and a reply already finished skips the loop.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    std::string saBody;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply cut short (time-out, broken connection) may carry a status line but no whole
    // body: only a completed exchange counts.
    const bool bCompleted = status.isValid() && reply->error() != QNetworkReply::TimeoutError &&
                            reply->error() != QNetworkReply::OperationCanceledError &&
                            reply->error() != QNetworkReply::RemoteHostClosedError;
    // Any other error, such as a 404 that carries a status, still returns its status and body.
    if (bCompleted) {
        P_IRESULTCODE = status.toInt();
        saBody = reply->readAll().toStdString();
    }
    delete reply;
    return saBody;
}

std::string saHTTP_Send(const std::string& P_SAHOST, const std::string& P_SAFILE, bool P_BPOST,
                        const std::string& P_SAPOSTDATA, int32_t& P_IRESULTCODE) {
    THttpRequest request;
    request.saHost = P_SAHOST;
    request.saFile = P_SAFILE;
    request.bPost = P_BPOST;
    request.saPostData = P_SAPOSTDATA;
    return saHttpExchange(request, P_IRESULTCODE);
}

bool bBrowserCommand(const std::string& P_SAPAGE, std::vector<std::string>& P_ARGS,
                     std::string& P_SAERROR) {
    P_SAERROR.clear();
    const char* env = std::getenv("BROWSER");
    // Only the text before the first ":" counts: "firefox %s:chromium" gives "firefox %s".
    std::string saFirst = env != nullptr ? env : "";
    saFirst = saFirst.substr(0, saFirst.find(':'));
    // Unset, empty or only blanks and tabs falls back to xdg-open.
    if (saFirst.find_first_not_of(" \t") == std::string::npos) {
        P_ARGS = {"xdg-open", P_SAPAGE};
        return true;
    }
    std::vector<std::string> words;
    if (!bSplitCommandLine(saFirst, words, P_SAERROR)) {
        P_ARGS.clear();
        return false;
    }
    // Checked on the words before replacement, so whether the page is appended does not depend on
    // the page's own text. "firefox" gives {"firefox", page}, and "firefox %s" gives {"firefox",
    // page} too.
    const bool bPlaceholder = std::any_of(words.begin(), words.end(), [](const std::string& s) {
        return s.find("%s") != std::string::npos;
    });
    P_ARGS = PlaceText(words, "%s", P_SAPAGE);
    if (!bPlaceholder) {
        P_ARGS.push_back(P_SAPAGE);
    }
    return true;
}

bool RunBrowser(const std::string& P_SAPAGE, std::string& P_SAERROR) {
    TProgramRequest request;
    if (!bBrowserCommand(P_SAPAGE, request.Args, P_SAERROR)) {
        return false;
    }
    return bStartProgram(request, P_SAERROR);
}
