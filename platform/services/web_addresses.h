#pragma once
// The vendor's web addresses, fixed when the program is built (CMake cache variables
// VESKO_SERVER_ADDRESS, VESKO_PRODUCT_PAGE, VESKO_HELP_PAGE).
#include <string>

// The server that update checks and feedback go to: the environment variable VESKO_SERVER when
// it is set and not empty (for tests and mirrors), otherwise the built-in address. Scheme and
// host only, without a trailing "/".
std::string saServerAddress();
// Whether saServerAddress is the built-in address (VESKO_SERVER unset or empty).
bool bServerAddressBuiltIn();
std::string saProductPage();
std::string saHelpPage();
