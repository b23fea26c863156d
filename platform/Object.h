#pragma once
// Root of the class library's objects.
class CObject {
public:
    virtual ~CObject() = default;
};
