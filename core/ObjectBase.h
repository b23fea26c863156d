#pragma once
// Root interfaces of the objects that are released through a release operation.

namespace kavero {

// Every object of the namespace is destroyed through this interface.
struct IObject {
    virtual ~IObject() = default;
};

// Common base of the released interfaces.
struct IObjectBase : virtual IObject {};

} // namespace kavero
