#pragma once
// Starting external programs from argument vectors, never through a shell. A program started
// here reads an empty standard input; its standard error goes nowhere, so neither can make it
// wait on the editor.
#include "platform/services/service_hooks.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>

// One program that the editor waits for while the event loop keeps running (the window paints
// and a Stop button can be pressed). The program gets a process group of its own, which Stop
// ends with everything it started. Its standard output is read on a thread of its own, so the
// window thread does none of the copying, however much the program prints.
class TProgramRun {
public:
    explicit TProgramRun(TProgramRequest P_REQUEST);
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;
    ~TProgramRun();

    // Starts the program and returns when it has ended, with its standard output: what it wrote
    // until it ended, including what was still in the pipe then (children left running cannot
    // hold the editor up). The event loop runs while it waits.
    TProgramResult Run();
    // Ends the running program's whole process group; nothing when none runs. Window thread.
    void Stop();

    // When set, receives the standard output piece by piece (at most 1 MB at a time), in
    // order, on the thread that reads it, never the window's; Run returns after the last piece.
    // TProgramResult::saOutput then stays empty: a reader of much output need not wait for one
    // large string, nor the editor build it.
    std::function<void(std::string_view)> OnOutput;

private:
    void PVT_ReadToEnd(pid_t P_CHILD);
    size_t PVT_HandOn(size_t P_LIMIT);
    TProgramRequest PVT_Request;
    TProgramResult PVT_Result;
    std::string PVT_saPiece;
    // The running program; -1 once it has ended. Guarded, so Stop never signals a process
    // group whose leader has been reaped (its number may be taken again).
    std::mutex PVT_PidLock;
    pid_t PVT_Pid = -1;
    std::atomic<bool> PVT_bStopped{false};
    int PVT_Fd = -1;
};

// Starts a program and returns at once; it runs on after the editor ends. False, with the
// reason in P_SAERROR, when it could not be started.
bool bStartProgram(const TProgramRequest& P_REQUEST, std::string& P_SAERROR);
