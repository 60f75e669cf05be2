#pragma once
// One HTTP request at a time, and web pages opened in the user's browser.
#include "platform/services/service_hooks.h"

// One HTTP exchange with P_REQUEST's server: GET with no body and no content type, or POST of
// saPostData as "application/x-www-form-urlencoded"; the headers
// "User-Agent: Vesko/1.0 (Browser Class - vodo_browser)" and "Cache-Control: max-age=0";
// redirects are returned, not followed. Returns the response body, with the status code in
// P_IRESULTCODE. When no response arrives (no server, a broken connection, the time-out) the
// body is empty and the code 0. The event loop runs meanwhile without user input, so the window
// paints; nothing is thrown.
std::string saHttpExchange(const THttpRequest& P_REQUEST, int32_t& P_IRESULTCODE);

// saHttpExchange with the default time-out of 30 seconds.
std::string saHTTP_Send(const std::string& P_SAHOST, const std::string& P_SAFILE, bool P_BPOST,
                        const std::string& P_SAPOSTDATA, int32_t& P_IRESULTCODE);

// The command that opens P_SAPAGE in the default browser: the first entry of $BROWSER (a
// ":"-separated list of command lines, split by the rules of features/commands), with every
// "%s" replaced by the page or, without "%s", the page as the last argument; "xdg-open" and the
// page when $BROWSER is unset or empty. False, with the reason, when $BROWSER cannot be split.
bool bBrowserCommand(const std::string& P_SAPAGE, std::vector<std::string>& P_ARGS,
                     std::string& P_SAERROR);

// Opens P_SAPAGE in the default browser without waiting for it. False, with the reason in
// P_SAERROR, when the browser could not be started.
bool RunBrowser(const std::string& P_SAPAGE, std::string& P_SAERROR);
