/*
 * Puts the header variables back to their starting values; the constructor calls it too, so no
 * field is ever read unset.
 */
#include "KERN/drawing/TQ_DrawingHeader.h"

void TQ_C_DrawingHeader::Reset() {
    drawingName = "NONAME";
    menuName = "ACAD";
    for (TQ_C_String& t : texts)
        t = "";
    extMin.Set(-1e20, -1e20, -1e20);
    extMax.Set(1e20, 1e20, 1e20);
    // The limits copy the extents, so the extents have to be set first.
    limMin = extMin;
    limMax = extMax;
    paperLimits[0].Set(410, 287, 0);
    paperLimits[1].Set(410, 287, 0);
    paperCentre.Set(210, 143.5, 0);
    unitsPerInch = 25.4;
    textHeight = 3.5;
    arrowSize = 1.5;
    paperMargin = 7.0;
    textSize = 1.8;
    dimGap = 0.1;
    dimExtension = 0.09;
    filletRadius = 0.5;
    lineTypeScale = 1.0;
    lensLength = 50.0;
    showInvisibleEdges = 0;
    currentHandle = TQ_C_Handle();
}
