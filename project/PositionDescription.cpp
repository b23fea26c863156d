/*
 * Keeps one replaceable handler for the whole program, so that callers can ask for a text without
 * depending on the dialog layer.
 */
#include "project/PositionDescription.h"

#include <utility>

namespace {
PositionDescriptionHandler& Handler() {
    // Built on first use, so a handler can be installed even during static initialization.
    static PositionDescriptionHandler handler;
    return handler;
}
} // namespace

PositionDescriptionHandler SetPositionDescriptionHandler(PositionDescriptionHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

bool AskPositionDescription(const CString& in, CString& out) {
    const PositionDescriptionHandler& h = Handler();
    return h ? h(in, out) : false;
}
