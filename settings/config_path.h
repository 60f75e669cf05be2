// Where the configuration file lives.
#pragma once

#include <string>

// The full path of "dideduravir.cfg": on Windows in the user's local application-data folder;
// elsewhere directly in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
// Without a folder the bare file name, resolved against the current directory.
std::string saConfigFilePath();
