#pragma once
// The field rules shared by the German and the Dutch wind page. Each parses a field's text
// (either decimal separator) and gives the value, or false with the message; lengths in m.
#include <cstdint>
#include <string>

// Building height, width or depth: 1 to 1000 m.
bool ParseBuildingLength(const std::wstring& text, double& value, std::wstring& error);

// Distance r of the element (width w = B1 + B2) from the left edge of the side of width b:
// the element must lie wholly within the side.
bool ParseSideDistance(const std::wstring& text, double b, double w, double& r,
                       std::wstring& error);

// Installation height z, the upper edge of the element: 1 to 300 m; a facade element lies
// between its own height (L for a post, B1 + B2 otherwise) and the building height h.
bool ParseInstallationHeight(const std::wstring& text, uint32_t elementKind, uint8_t post, double L,
                             double B1, double B2, double h, double& z, std::wstring& error);

// The element's height lies within the building: its own height <= z <= h, within 1e-6.
bool IsElementWithinHeight(uint8_t post, double L, double B1, double B2, double h, double z);
