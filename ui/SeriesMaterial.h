#pragma once
// The material that a profile series sets.
#include <map>
#include <string>

// The series' text in the series material map; "Aluminium EN AW-6060 T66" when the series
// has none.
std::wstring MaterialTextOfSeries(const std::map<int, std::wstring>& materials, int serie);
// The material kind (CWerkstoff) of a material text: 1 structural steel, 3 stainless
// 1.4301 / 1.4401, 4 stainless 4401, 0 anything else.
int WerkstoffTypOfMaterial(const std::wstring& material);
