#pragma once
// Starting external programs from argument vectors, never through a shell. A program started
// here reads an empty standard input; its standard error goes nowhere, so neither can make it
// wait on the editor.
#include "platform/services/service_hooks.h"

#include <functional>
#include <string_view>
#include <sys/types.h>

// One program that the editor waits for while the event loop keeps running (the window paints
// and a Stop button can be pressed). The program gets a process group of its own, which Stop
// ends with everything it started.
class TProgramRun {
public:
    explicit TProgramRun(TProgramRequest P_REQUEST);
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;
    ~TProgramRun();

    // Starts the program and returns when it has ended, with its standard output: what it wrote
    // until it ended, including what was still in the pipe then (children left running cannot
    // hold the editor up). The event loop runs while it waits, and at least every 20 ms or so
    // while output pours in.
    TProgramResult Run();
    // Ends the running program's whole process group; nothing when none runs.
    void Stop();

    // When set, receives the standard output piece by piece as it arrives (at most 1 MB at a
    // time; the event loop runs between pieces at least every 20 ms or so), and
    // TProgramResult::saOutput stays empty: a reader of much output need not wait for one large
    // string, nor the editor build it.
    std::function<void(std::string_view)> OnOutput;

private:
    void PVT_Read(bool P_BTOEND);
    size_t PVT_ReadSlice(size_t P_LIMIT);
    TProgramRequest PVT_Request;
    TProgramResult PVT_Result;
    pid_t PVT_Pid = -1;
    int PVT_Fd = -1;
};

// Starts a program and returns at once; it runs on after the editor ends. False, with the
// reason in P_SAERROR, when it could not be started.
bool bStartProgram(const TProgramRequest& P_REQUEST, std::string& P_SAERROR);
