#pragma once
// The model of the wind-speed converter: the velocity pressure of specified values shown and
// set as a wind speed in km/h.
#include <string>

namespace la {
class CLastDatSpec;
}

// q = (v / 3.6)² / 1600 over the specified values being edited (not owned).
class CWindGeschwindigkeitModell {
public:
    static CWindGeschwindigkeitModell& Instance();

    void Attach(la::CLastDatSpec* d) { data = d; }
    void Detach() { data = nullptr; }
    la::CLastDatSpec* GetData() const { return data; }

    std::wstring GetSpeedText() const;
    void SetSpeed(double v);
    // 1 to 300 km/h; false with the message, q unchanged.
    bool SetSpeedText(const std::wstring& text, std::wstring& error);

private:
    la::CLastDatSpec* data = nullptr;
};

// Wind speed in km/h of a velocity pressure in kN/m², and back.
double WindSpeedFromPressure(double q);
double PressureFromWindSpeed(double v);
