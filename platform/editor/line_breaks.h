#pragma once

// Line-break detection on raw document bytes, independent of any widget.

#include <cstdint>
#include <string_view>

// The editor control's line-break styles (the values Scintilla uses for SC_EOL_*).
enum TLineBreak : int { lbCRLF = 0, lbCR = 1, lbLF = 2 };

struct TLineBreakCounts {
    int64_t i8CRLF = 0;
    int64_t i8CR = 0; // carriage returns not followed by a line feed
    int64_t i8LF = 0; // line feeds not preceded by a carriage return
};

// Counts each kind of line break in P_SA (CR LF counts once, as CR LF).
TLineBreakCounts CountLineBreaks(std::string_view P_SA);

// The line break of this platform, used for documents without any.
TLineBreak PlatformLineBreak();

// The line break P_SA mostly has; P_SA without line breaks gives P_DEFAULT. A tie goes to
// P_DEFAULT when it is among the leaders, else to LF, then CR LF, then CR.
TLineBreak MajorityLineBreak(std::string_view P_SA, TLineBreak P_DEFAULT = PlatformLineBreak());

// The same decision from counts already made (for a text read in pieces).
TLineBreak MajorityLineBreak(const TLineBreakCounts& P_COUNTS,
                             TLineBreak P_DEFAULT = PlatformLineBreak());

// Adds P_B's counts to P_A.
void AddLineBreakCounts(TLineBreakCounts& P_A, const TLineBreakCounts& P_B);

// The bytes of a line break.
std::string_view LineBreakBytes(TLineBreak P_LB);
