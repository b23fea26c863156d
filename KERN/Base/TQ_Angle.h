#pragma once

// Reduces an angle (radians) to one turn; a whole non-zero number of turns gives a full turn.
double TQ_NormalizeAngle(double angle);
