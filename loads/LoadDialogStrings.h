/*
 * Gives names to the numbers that LoadResString looks up for input errors and standard names in
 * the dialog models; a number must agree with its entry in the string table.
 */
#pragma once
// String-table ids of the load-assumption dialogs.

constexpr unsigned IDS_LD_INVALID_VALUE = 61447;
constexpr unsigned IDS_LD_OUTSIDE_SIDE = 61452;
constexpr unsigned IDS_LD_MISSING_LENGTHS = 61457;
constexpr unsigned IDS_LD_BRITISH_NO_DATA = 40203;
constexpr unsigned IDS_LD_STANDARD_DE = 41401;
constexpr unsigned IDS_LD_STANDARD_GB = 41402;
constexpr unsigned IDS_LD_STANDARD_NL = 41403;
constexpr unsigned IDS_LD_SPEED_RANGE = 41404;
constexpr unsigned IDS_LD_OUTSIDE_SIDE_B = 41405;
constexpr unsigned IDS_LD_HEIGHT_RANGE = 41406;
constexpr unsigned IDS_LD_ALTITUDE_RANGE = 41407;
constexpr unsigned IDS_LD_PRESSURE_RANGE = 41408;
constexpr unsigned IDS_LD_COEFFICIENT_RANGE = 41409;
