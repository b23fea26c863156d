#pragma once

// The kernel's fixed tolerance for lengths, dot and triple products and fractions of a turn.
inline constexpr double TQ_TOLERANCE = 1e-6;

// The full turn of the angle reduction, the arc's angles and the merging of arcs.
inline constexpr double TQ_FULL_TURN = 6.283185307178;

// The finer full turn of the polygon inside test and of the circle area.
inline constexpr double TQ_FULL_TURN_FINE = 6.2831853071796;

// 1 / (2 pi).
inline constexpr double TQ_INV_TWO_PI = 0.15915494309193554;

// A parameter of this magnitude or more stands for infinity on rays and infinite lines.
inline constexpr double TQ_INFINITE_PARAM = 1e25;
