/*
 * Turns a colour table index into a packed colour value. The index first becomes red, green and
 * blue fractions: from a small table for the lowest indexes, from a grey ramp for the highest and
 * by a hue, saturation and value conversion in between. Each fraction is then quantised and
 * packed, with red in the low byte.
 */
#include "KERN/render/TQ_Colors.h"

namespace {

// Lower bounds in falling order; the search takes the first one that the component reaches, so the
// order must be kept.
const float kSteps[56] = {1.0f,  0.98f, 0.96f, 0.95f, 0.93f, 0.91f, 0.90f, 0.88f, 0.86f, 0.85f,
                          0.83f, 0.81f, 0.80f, 0.79f, 0.76f, 0.75f, 0.73f, 0.71f, 0.70f, 0.68f,
                          0.66f, 0.65f, 0.63f, 0.61f, 0.60f, 0.58f, 0.56f, 0.55f, 0.53f, 0.51f,
                          0.50f, 0.48f, 0.47f, 0.46f, 0.45f, 0.43f, 0.41f, 0.40f, 0.38f, 0.36f,
                          0.35f, 0.33f, 0.31f, 0.29f, 0.26f, 0.24f, 0.21f, 0.19f, 0.16f, 0.14f,
                          0.11f, 0.09f, 0.06f, 0.04f, 0.02f, 0.01f};

void IndexRgb(int index, double& r, double& g, double& b) {
    r = g = b = 0.0;
    if (index < 0 || index > 255)
        return;
    // Indexes 8 and 9 borrow the greys of 251 and 253, which the ramp below makes 0.40 and 0.70.
    if (index == 8)
        index = 251;
    else if (index == 9)
        index = 253;
    static const double kBasic[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}};
    if (index < 8) {
        r = kBasic[index][0];
        g = kBasic[index][1];
        b = kBasic[index][2];
        return;
    }
    if (index >= 250) {
        r = g = b = (index - 250) * 0.15 + 0.25;
        return;
    }
    static const double kValues[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    // Indexes 10 to 249 cover the six sectors of the hue circle: index 90 gives h = 2, value 1 and
    // saturation 1, which is pure green. The last digit picks the value in pairs, and an odd digit
    // halves the saturation.
    const double h = (index - 10) * 0.1 * 0.25;
    const double v = kValues[(index % 10) / 2];
    const double s = index % 10 % 2 == 0 ? 1.0 : 0.5;
    const int k = static_cast<int>(h);
    const double f = h - k;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (k) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
}

} // namespace

// An input of 0.5 becomes 127, then about 0.498; the first bound it reaches is 0.48 at k = 31, so
// the result is 255 - 124 = 131. Below the last bound the result is 0.
int TQ_QuantizeComponent(double c) {
    const int v = static_cast<int>(c * 255);
    const float f = static_cast<float>(v) * 0.003921569f;
    for (int k = 0; k < 56; ++k)
        if (f >= kSteps[k])
            return 255 - 4 * k;
    return 0;
}

std::uint32_t TQ_IndexColor(int index) {
    double r, g, b;
    IndexRgb(index, r, g, b);
    return static_cast<std::uint32_t>(TQ_QuantizeComponent(r)) +
           256u * static_cast<std::uint32_t>(TQ_QuantizeComponent(g)) +
           65536u * static_cast<std::uint32_t>(TQ_QuantizeComponent(b));
}
