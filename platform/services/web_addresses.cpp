/*
 * Resolves the vendor's addresses: the server comes from a non-empty VESKO_SERVER variable or else
 * the built-in address, and the product and help pages are always the built-in ones.
 */
#include "platform/services/web_addresses.h"

#include <cstdlib>

namespace {

const char* lpServerOverride() {
    const char* env = std::getenv("VESKO_SERVER");
    return env != nullptr && *env != '\0' ? env : nullptr;
}

} // namespace

bool bServerAddressBuiltIn() {
    return lpServerOverride() == nullptr;
}

std::string saServerAddress() {
    const char* env = lpServerOverride();
    std::string saAddress = env != nullptr ? env : VESKO_SERVER_ADDRESS;
    // Removes every trailing slash, so "abc//" becomes "abc".
    while (!saAddress.empty() && saAddress.back() == '/') {
        saAddress.pop_back();
    }
    return saAddress;
}

std::string saProductPage() {
    return VESKO_PRODUCT_PAGE;
}

std::string saHelpPage() {
    return VESKO_HELP_PAGE;
}
