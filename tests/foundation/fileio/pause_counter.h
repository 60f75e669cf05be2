// Replaces the pause between save attempts by a counter, so tests neither sleep nor time.
#pragma once

#include "foundation/fileio.h"

#include <cstdint>
#include <vector>

class PauseCounter {
public:
    PauseCounter() : PVT_pfnPrevious(SetTSFileIOPause(&Record)) { Pauses().clear(); }
    ~PauseCounter() { SetTSFileIOPause(PVT_pfnPrevious); }
    PauseCounter(const PauseCounter&) = delete;
    PauseCounter& operator=(const PauseCounter&) = delete;

    // The delay of every pause taken, in order.
    static std::vector<uint32_t>& Pauses() {
        static std::vector<uint32_t> aPauses;
        return aPauses;
    }

private:
    static void Record(uint32_t P_U4MS) { Pauses().push_back(P_U4MS); }
    TSFILEIO_PAUSE PVT_pfnPrevious;
};
