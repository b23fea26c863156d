/*
 * Sets a default view whose lower left corner falls on the origin: half of 9.0 * 1.387409 is about
 * 6.243341, half of 9.0 is 4.5.
 */
#include "KERN/drawing/TQ_VportData.h"

TQ_C_VportData::TQ_C_VportData()
    : viewHeight(9.0), aspect(1.387409), viewCentre(6.243341, 4.5, 0.0), viewDirection(0, 0, 1),
      lensLength(50.0), frontClip(0.0), backClip(0.0), twist(0.0), viewMode(0), upperRight(1, 1, 0),
      snapStyle(0), snapAngle(0.0), snapSpacing(1, 1, 0), snapOn(0), gridOn(0), snapIsoPair(0),
      gridSpacing(1, 1, 0), circleZoom(100), fastZoom(1), ucsIcon(1) {}
