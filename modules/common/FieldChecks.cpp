#include "modules/common/FieldChecks.h"

namespace {
constexpr double kZero = 1e-6;
} // namespace

bool BreaksRule(double value, FieldRule rule) {
    // Written so that a value that is no number breaks every rule.
    if (rule == FieldRule::positive)
        return !(value > kZero);
    return !(value >= -kZero);
}

const FieldCheck* FirstRefusedField(const std::vector<FieldCheck>& checks) {
    for (const FieldCheck& c : checks)
        if (BreaksRule(c.value, c.rule))
            return &c;
    return nullptr;
}
