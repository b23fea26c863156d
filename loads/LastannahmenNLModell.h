#pragma once
// The model of the Dutch wind page: the Dutch wind data being edited with the element's
// geometry, text getters and the validators of the typed fields.
#include <cstdint>
#include <string>

namespace la {
class CLastDatNL;
}

// The Dutch wind data (not owned) with the member length and field widths in m.
class CLastannahmenNLModell {
public:
    static CLastannahmenNLModell& Instance();

    // Copies the three lengths (a null pointer reads 0) and keeps the rest.
    void Attach(uint32_t elementKind, const double* L, const double* B1, const double* B2,
                uint8_t post, la::CLastDatNL* data);
    // Back to the empty state: all fields zero, no data.
    void Detach();
    la::CLastDatNL* GetData() const { return data; }

    bool IsKnownKind() const { return elementKind == 0 || elementKind == 1; }
    bool IsFacade() const { return elementKind == 0; }
    // Dutch data always have a rectangular plan.
    bool IsRectangular() const { return true; }
    bool IsPositionEnabled() const { return IsRectangular() && elementKind != 1; }
    uint32_t GetElementKind() const { return elementKind; }

    uint32_t GetArea() const;
    void SetArea(uint32_t area);
    bool GetBuiltUp() const;
    void SetBuiltUp(bool builtUp);
    void SetH(double h);
    void SetB(double b);
    void SetT(double t);
    void SetR(double r);
    void SetZ(double z);

    std::wstring GetHText() const;
    std::wstring GetBText() const;
    std::wstring GetTText() const;
    std::wstring GetRText() const;
    std::wstring GetZText() const;

    // The rules of the German page's validators, on the Dutch data.
    bool SetHText(const std::wstring& text, std::wstring& error);
    bool SetBText(const std::wstring& text, std::wstring& error);
    bool SetTText(const std::wstring& text, std::wstring& error);
    bool SetRText(const std::wstring& text, std::wstring& error);
    bool SetZText(const std::wstring& text, std::wstring& error);

private:
    uint32_t elementKind = 0;
    uint8_t post = 0;
    la::CLastDatNL* data = nullptr;
    double L = 0.0;
    double B1 = 0.0;
    double B2 = 0.0;
};
