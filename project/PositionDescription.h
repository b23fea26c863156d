#pragma once
// Asking the user for the text of a position.
#include "platform/String.h"

#include <functional>

// Shows the position-text dialog pre-filled with the text; true with the edited text in
// out on OK, false (out unchanged) on cancel.
using PositionDescriptionHandler = std::function<bool(const CString& in, CString& out)>;

// The dialog layer installs the dialog; returns the previous handler.
PositionDescriptionHandler SetPositionDescriptionHandler(PositionDescriptionHandler handler);

// Through the installed dialog; without one, false and out stays as it was.
bool AskPositionDescription(const CString& in, CString& out);
