#pragma once

#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/Base/TQ_Vec3.h"
#include "KERN/drawing/TQ_DB.h"

#include <cstdint>

class TQ_C_Curve;
class TQ_C_RenderView;
class TQ_C_TabBlockDef;
class TQ_C_TabLayer;
class TQ_C_TabLineType;

// Base of the drawable objects: colour, layer, line type, extrusion, thickness, line-type
// scale and the visibility flags.
class TQ_C_Entity : public TQ_C_DB {
public:
    // Colour codes besides the indexes 1 to 255.
    enum { COLOR_BYBLOCK = 0, COLOR_BYLAYER = 256 };
    // Bits of the flag byte.
    enum { FLAG_INVISIBLE = 1, FLAG_FURTHER = 2, FLAG_HIGHLIGHTED = 4, FLAG_SUPPRESSED = 8 };

    TQ_C_Entity();
    TQ_C_Entity(const TQ_C_Entity& other) = default;
    TQ_C_Entity& operator=(const TQ_C_Entity& other) = default;

    void SetDefaults();
    // Sets the common properties; an invalid extended-data list leaves the list empty.
    void SetCommon(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                   const TQ_C_Handle& h, const TQ_C_XDataList& list, const TQ_C_Vec3& extrusionDir,
                   std::int16_t colour, double thicknessValue, double lineTypeScaleValue,
                   bool visible, bool suppressed, bool further, bool highlighted);

    virtual int GetType() const = 0;
    virtual std::uint32_t GetTypeMask() const = 0;
    // True to go on drawing, false to stop.
    virtual bool Draw(TQ_C_Drawing& drawing, TQ_C_RenderView& view) const = 0;
    // A new entity owned by the caller, or null.
    virtual TQ_C_Entity* Clone() const = 0;
    // A new curve owned by the caller, or null.
    virtual TQ_C_Curve* ToCurve() const { return nullptr; }
    virtual void GetOcsMatrix(TQ_C_Matrix4& m) const { m.SetIdentity(); }
    // The block definition the entity refers to, or null.
    virtual TQ_C_TabBlockDef* GetBlockDef() const { return nullptr; }
    // Drops what ties the entity to other objects.
    virtual void Dissociate() {}
    virtual bool IsValid(const TQ_C_Drawing& drawing) const;

    bool IsShown() const { return (flags & FLAG_INVISIBLE) == 0; }
    bool IsShown2() const { return (flags & FLAG_SUPPRESSED) == 0; }
    bool IsHighlighted() const { return (flags & FLAG_HIGHLIGHTED) != 0; }

    std::int16_t color;
    TQ_C_Vec3 extrusion;
    double thickness;
    double lineTypeScale;
    unsigned char flags;
    TQ_C_TabLayer* layer;       // a record of the drawing, not owned
    TQ_C_TabLineType* lineType; // a record of the drawing or a built-in one, not owned
};
