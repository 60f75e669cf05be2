/*
 * Splits a command line with bCommandArguments, replacing %1 with the file, then runs the
 * resulting request to completion in the given folder and returns the result.
 */
#include "tests/platform/services/run_command.h"

#include "features/commands/command_line.h"
#include "platform/services/programs.h"

#include <gtest/gtest.h>

TProgramResult RunCommand(const std::string& P_SACMD, const std::string& P_SAFILE,
                          const std::string& P_SAFOLDER) {
    TProgramRequest request;
    std::string saError;
    EXPECT_TRUE(bCommandArguments(P_SACMD, P_SAFILE, request.Args, saError)) << saError;
    request.saFolder = P_SAFOLDER;
    TProgramRun run(request);
    return run.Run();
}
