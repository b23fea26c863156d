#pragma once
// The country of the load standard (0 Germany, 1 Great Britain, 2 the Netherlands).
class CAreaManager {
public:
    static CAreaManager& Instance();
    int GetArea() const;
    void SetArea(int area);
};
