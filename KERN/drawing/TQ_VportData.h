#pragma once

#include "KERN/Base/TQ_Vec3.h"

#include <cstdint>

// The data of a viewport; the render view uses its height, aspect and centre as its window.
struct TQ_C_VportData {
    TQ_C_VportData();

    double viewHeight;
    double aspect;
    TQ_C_Vec3 viewCentre;
    TQ_C_Vec3 viewDirection;
    TQ_C_Vec3 viewTarget;
    double lensLength;
    double frontClip;
    double backClip;
    double twist;
    std::int16_t viewMode;
    TQ_C_Vec3 lowerLeft;
    TQ_C_Vec3 upperRight;
    std::int16_t snapStyle;
    TQ_C_Vec3 snapBase;
    double snapAngle;
    TQ_C_Vec3 snapSpacing;
    std::int16_t snapOn;
    std::int16_t gridOn;
    std::int16_t snapIsoPair;
    TQ_C_Vec3 gridSpacing;
    std::int16_t circleZoom;
    std::int16_t fastZoom;
    std::int16_t ucsIcon;
};
