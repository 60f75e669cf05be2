/*
 * One function-local static, built on first call and shared by all callers.
 */
#include "app/dialogs/dialog_hooks.h"

TDialogHooks& DialogHooks() {
    static TDialogHooks hooks;
    return hooks;
}
