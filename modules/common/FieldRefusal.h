#pragma once
// How a calculation page refuses a field that breaks its rule: the field's message, and the
// focus back on the field; a control the user cannot reach (disabled or hidden) is not
// checked, as its value takes no part in the calculation.
#include "modules/common/FieldChecks.h"

#include <functional>

class CDialog;

// The message (a string id) and the focus back on the field.
void RefuseField(CDialog& page, int field, unsigned message);

// "Weiter": the first reachable field that breaks its rule is refused; false then.
bool AcceptFields(CDialog& page, const std::vector<FieldCheck>& checks);

// A field loses the focus: the page's data exchange, then, when the page's checks (taken
// after the exchange) name the field, a value below zero is refused with message 61900.
// False when either refused, and also while another field's message of this kind is open,
// so that the focus leaving the next field for that message raises no second one. Nothing
// is taken when the focus went to the cancel button.
using FieldCheckList = std::function<std::vector<FieldCheck>()>;
bool LeaveField(CDialog& page, int field, const FieldCheckList& checks = {});
