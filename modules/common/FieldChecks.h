#pragma once
// The rules of the input fields of the calculation pages: which values a length, width,
// spacing or load may take, checked without a window.
#include <vector>

// What a field's value must be: never below zero, or above zero where a formula divides by
// it or nothing can be computed without it.
enum class FieldRule { notNegative, positive };

// The message that refuses a field unless a page's own is given.
constexpr unsigned IDS_WERT_GROESSER_NULL = 61900;

// One field of a page: its control, its value as the page holds it and its rule; message is
// the string id shown when the value is refused.
struct FieldCheck {
    int field = 0;
    double value = 0.0;
    FieldRule rule = FieldRule::notNegative;
    unsigned message = IDS_WERT_GROESSER_NULL;
};

// Below -1e-6, or for a positive field not above 1e-6.
bool BreaksRule(double value, FieldRule rule);
// The first check whose value breaks its rule, or null when all hold.
const FieldCheck* FirstRefusedField(const std::vector<FieldCheck>& checks);
