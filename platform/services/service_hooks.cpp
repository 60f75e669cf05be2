/*
 * Holds the one process-wide hook set, built on first use.
 */
#include "platform/services/service_hooks.h"

TServiceHooks& ServiceHooks() {
    static TServiceHooks hooks;
    return hooks;
}
