/*
 * Implements BCopyFrom for each settings class as its defaulted copy assignment, which copies
 * every field, nested TQXStyle values included; each one always returns true.
 */
#include "settings/attri.h"

// Every member is a plain value, so a field-by-field copy is the assignment.

bool TQXStyle::BCopyFrom(const TQXStyle& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXAttri::BCopyFrom(const TQXAttri& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXComments::BCopyFrom(const TQXComments& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXBookmarkOptions::BCopyFrom(const TQXBookmarkOptions& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXBorderSpacing::BCopyFrom(const TQXBorderSpacing& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXGutter::BCopyFrom(const TQXGutter& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXOptions::BCopyFrom(const TQXOptions& P_SRC) {
    *this = P_SRC;
    return true;
}

bool TQXOptions2::BCopyFrom(const TQXOptions2& P_SRC) {
    *this = P_SRC;
    return true;
}

// The font's Name is a std::string, so the copy gets its own characters, and later edits to either
// font leave the other alone.
bool TQXFont::BCopyFrom(const TQXFont& P_SRC) {
    *this = P_SRC;
    return true;
}
