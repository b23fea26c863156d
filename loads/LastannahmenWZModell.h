#pragma once
// The model of the German wind page: the German wind data being edited with the element's
// geometry, text getters and the validators of the typed fields.
#include <cstdint>
#include <string>

namespace la {
class CLastDatDE;
}

// The German wind data (not owned) with the member length and field widths in m.
class CLastannahmenWZModell {
public:
    static CLastannahmenWZModell& Instance();

    // Copies the three lengths (a null pointer reads 0) and keeps the rest.
    void Attach(uint32_t elementKind, const double* L, const double* B1, const double* B2,
                uint8_t post, la::CLastDatDE* data);
    // Back to the empty state: all fields zero, no data.
    void Detach();
    la::CLastDatDE* GetData() const { return data; }

    bool IsKnownKind() const { return elementKind == 0 || elementKind == 1; }
    bool IsFacade() const { return elementKind == 0; }
    bool IsRectangular() const { return GetPlanShape() == 0; }
    uint32_t GetElementKind() const { return elementKind; }

    uint32_t GetWindZone() const;
    void SetWindZone(uint32_t zone);
    uint32_t GetTerrain() const;
    void SetTerrain(uint32_t terrain);
    uint32_t GetPlanShape() const;
    void SetPlanShape(uint32_t shape);
    bool GetAltitudeOn() const;
    void SetAltitudeOn(bool on);
    void SetAltitude(double altitude);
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
    std::wstring GetAltitudeText() const;

    // Each stores the accepted value, or gives false with the message and stores nothing; a
    // validator that does not apply to the element accepts without looking at the text.
    bool SetHText(const std::wstring& text, std::wstring& error);
    bool SetBText(const std::wstring& text, std::wstring& error);
    bool SetTText(const std::wstring& text, std::wstring& error);
    // r against the width b stored just before.
    bool SetRText(const std::wstring& text, std::wstring& error);
    // z against the height h stored just before.
    bool SetZText(const std::wstring& text, std::wstring& error);
    bool SetAltitudeText(const std::wstring& text, std::wstring& error);

private:
    uint8_t post = 0;
    la::CLastDatDE* data = nullptr;
    double L = 0.0;
    double B1 = 0.0;
    double B2 = 0.0;
    uint32_t elementKind = 0;
};
