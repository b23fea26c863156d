#pragma once
// The snow model: the characteristic ground snow load and the lowland factor of a snow
// value, and the edits of the snow dialog.
#include <cstdint>
#include <string>

class CSnowValue;

class CSchneelastModell {
public:
    // The program-wide model of the snow dialog.
    static CSchneelastModell& Instance();

    // typedOnly: the zone method is not offered; the value is put into mode 1.
    void Attach(CSnowValue* value, uint32_t typedOnly);
    CSnowValue* GetValue() const { return value; }

    // s_k in kN/m².
    double CalcSchneelastBoden() const;
    // 2.3 for the north German lowland chosen in zone mode, else 1.0.
    double GetTiefebeneFaktor() const;

    int32_t GetZone() const;
    void SetZone(int32_t zone);
    int32_t GetMode() const;
    void SetMode(int32_t mode);
    bool IsZoneMode() const { return GetMode() == 0; }
    bool IsZoneChoiceAllowed() const { return typedOnly == 0; }
    bool GetLowland() const;
    void SetLowland(bool lowland);

    std::wstring GetAltitudeText() const;
    std::wstring GetTypedLoadText() const;
    void SetAltitude(double altitude);
    void SetTypedLoad(double load);
    // Parse and check an entry; false with the message in error.
    bool SetAltitudeText(const std::wstring& text, std::wstring& error);
    bool SetTypedLoadText(const std::wstring& text, std::wstring& error);

private:
    CSnowValue* value = nullptr;
    uint32_t typedOnly = 0;
};
