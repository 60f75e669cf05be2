/*
 * Stores the document's modified flag first and then passes the value to the registered callback,
 * if there is one.
 */
#include "features/documents/qazvare.h"

void TQazVare::pvt_write_pvt_bFileChanged(bool P_B) {
    pvt_bFileChanged = P_B;
    if (OnFileChangedWritten) {
        OnFileChangedWritten(P_B);
    }
}
