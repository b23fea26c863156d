#pragma once
// String-table ids of the load-assumption data.

namespace la {
constexpr unsigned IDS_LA_WZ1 = 61458;
constexpr unsigned IDS_LA_WZ2 = 61459;
constexpr unsigned IDS_LA_WZ3 = 61460;
constexpr unsigned IDS_LA_WZ4 = 61461;
constexpr unsigned IDS_LA_TERRAIN_INLAND = 40101;
constexpr unsigned IDS_LA_TERRAIN_COAST = 40102;
constexpr unsigned IDS_LA_TERRAIN_ISLANDS = 40103;
} // namespace la
