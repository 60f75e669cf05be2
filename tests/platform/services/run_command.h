#pragma once
// Runs a command line with %1 replaced by a file, as the editor's tools do.
#include "platform/services/service_hooks.h"

TProgramResult RunCommand(const std::string& P_SACMD, const std::string& P_SAFILE = "",
                          const std::string& P_SAFOLDER = "");
