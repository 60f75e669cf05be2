#pragma once

// Writing a document out without freezing the window: the bytes are written on a second thread
// while the window paints, and nothing may change them meanwhile.

#include <functional>
#include <span>
#include <string_view>

class VareEditor;

// Calls P_WRITE on a second thread with P_SE's bytes where they lie (the runs on either side of
// the buffer's gap) and returns its result. Meanwhile the window paints on; keys wait and are
// delivered afterwards in order, mouse clicks and requests to close a window are refused, and
// the editor styles nothing in the background.
bool bWriteAside(VareEditor& P_SE,
                 const std::function<bool(std::span<const std::string_view>)>& P_WRITE);
