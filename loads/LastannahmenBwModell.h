#pragma once
// The model of the specified-values page: velocity pressure and coefficient typed directly.
#include <string>

namespace la {
class CLastDatSpec;
}

// Texts and validators over the specified values being edited (not owned).
class CLastannahmenBwModell {
public:
    static CLastannahmenBwModell& Instance();

    void Attach(la::CLastDatSpec* d) { data = d; }
    void Detach() { data = nullptr; }
    la::CLastDatSpec* GetData() const { return data; }

    std::wstring GetPressureText() const;
    std::wstring GetCoefficientText() const;
    // q 0.01 to 5 kN/m², cp 0.01 to 5; false with the message, nothing stored.
    bool SetPressureText(const std::wstring& text, std::wstring& error);
    bool SetCoefficientText(const std::wstring& text, std::wstring& error);

private:
    la::CLastDatSpec* data = nullptr;
};
