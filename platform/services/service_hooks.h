#pragma once
// Test seams for the services that reach outside the editor: programs, HTTP, the browser.
// Production code leaves every hook empty and the real service runs; a test sets a hook to
// capture the request or answer it instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A program to start: Args[0] is the program (looked up in PATH when it holds no "/", after
// changing to the working folder), the rest its arguments, all bytes as they are.
struct TProgramRequest {
    std::vector<std::string> Args;
    std::string saFolder; // working folder; empty: the editor's own
};

struct TProgramResult {
    bool bStarted = false;
    std::string saError;     // why the program could not be started
    bool bStopped = false;   // ended by TProgramRun::Stop
    int32_t iExitStatus = 0; // exit code, or 128 plus the signal's number
    std::string saOutput;    // the standard output, bytes as received
};

struct THttpRequest {
    std::string saHost; // scheme and host, no path: "https://example.org"
    std::string saFile; // path on the server, beginning with "/"
    bool bPost = false;
    std::string saPostData; // form-encoded body of a POST
    int32_t iTimeoutMs = 30000;
};

struct TServiceHooks {
    // Runs in place of starting a program and waiting for it.
    std::function<TProgramResult(const TProgramRequest&)> runProgram;
    // Runs in place of starting a program without waiting; false (reason in the string) when
    // it could not be started.
    std::function<bool(const TProgramRequest&, std::string&)> startProgram;
    // Runs in place of one HTTP exchange; returns the body and sets the status code.
    std::function<std::string(const THttpRequest&, int32_t&)> httpSend;
};

// The process-wide hooks.
TServiceHooks& ServiceHooks();
