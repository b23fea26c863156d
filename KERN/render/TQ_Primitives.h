#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <cstdint>
#include <vector>

class TQ_C_Entity;

// Codes of the primitives a render view hands to its callback.
enum TQ_PrimitiveCode {
    TQ_PRIM_POINT = 0,
    TQ_PRIM_SEGMENT = 1,
    TQ_PRIM_POINTLIST = 2,
    TQ_PRIM_FACE = 3,
    TQ_PRIM_POLYGONSET = 4,
    TQ_PRIM_BEGIN = 6,
    TQ_PRIM_END = 7
};

// A set of polygons, each a point array; filled together by the even-odd rule.
using TQ_C_PolygonSet = std::vector<TQ_C_PointArray>;

// Records of the primitives; points are in eye coordinates, colours are indexes 1 to 255.
struct TQ_RecPoint {
    std::int16_t color;
    TQ_C_Vec3 point;
};

struct TQ_RecSegment {
    std::int16_t color;
    TQ_C_Vec3 start;
    TQ_C_Vec3 end;
};

// closed 1: an outline; any other value: a filled polygon.
struct TQ_RecPointList {
    std::int16_t color;
    std::int32_t closed;
    const TQ_C_PointArray* points;
};

struct TQ_RecFaceVertex {
    std::int16_t color;
    TQ_C_Vec3 point;
};

// Bit i of the edge flags hides edge i.
struct TQ_RecFace {
    std::int16_t color;
    std::int16_t edgeFlags;
    TQ_RecFaceVertex vertices[4];
};

struct TQ_RecPolygonSet {
    std::int16_t color;
    std::int32_t value;
    const TQ_C_PolygonSet* polygons;
};

// The primitive callback: (code, record, entity, entity counter, context); false stops the
// drawing.
using TQ_RenderCallback = bool (*)(int code, const void* record, const TQ_C_Entity* entity,
                                   const std::int32_t* counter, void* context);
