/*
 * Keeps the integer failure code given at construction and returns it unchanged.
 */
#include "KERN/Base/StreamExcept.h"

namespace VTools {

EStreamExcept::EStreamExcept(std::int32_t code) : m_nCode(code) {}

std::int32_t EStreamExcept::GetCode() const {
    return m_nCode;
}

} // namespace VTools
