#include "platform/services/web_addresses.h"

#include <cstdlib>

std::string saServerAddress() {
    const char* env = std::getenv("VESKO_SERVER");
    std::string saAddress = env != nullptr && *env != '\0' ? env : VESKO_SERVER_ADDRESS;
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
