/*
 * Returns the major and minor numbers of the build's project version as integers.
 */
#include "features/online/product_version.h"

int32_t iZarorEvadVersion() {
    return VESKO_VERSION_MAJOR;
}

int32_t iZarorEvadRevision() {
    return VESKO_VERSION_MINOR;
}
