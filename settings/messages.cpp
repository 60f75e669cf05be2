/*
 * Keeps the sink in a function-local static built on first use and sends each message there, or to
 * standard error as "Caption: text" when no sink is installed.
 */
#include "settings/messages.h"

#include <cstdio>
#include <utility>

namespace {
TQXSettingsMessageSink& Sink() {
    static TQXSettingsMessageSink sink;
    return sink;
}
} // namespace

TQXSettingsMessageSink SetSettingsMessageSink(TQXSettingsMessageSink P_SINK) {
    return std::exchange(Sink(), std::move(P_SINK));
}

void ShowSettingsMessage(const TQXSettingsMessage& P_MSG) {
    if (Sink()) {
        Sink()(P_MSG);
        return;
    }
    std::fprintf(stderr, "%s%s%s\n", P_MSG.saCaption.c_str(), P_MSG.saCaption.empty() ? "" : ": ",
                 P_MSG.saText.c_str());
}
