#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/drawing/TQ_VportData.h"
#include "KERN/render/TQ_PatternPiece.h"
#include "KERN/render/TQ_Primitives.h"

#include <cstdint>

class TQ_C_Arc;
class TQ_C_Drawing;
class TQ_C_Entity;
class TQ_C_TabLayer;
class TQ_C_TabLineType;

// Turns the entities of a drawing into primitives in eye coordinates: holds the window and
// the transforms, resolves colours, line types and visibility, tessellates, clips and hands
// every primitive to one installed callback.
class TQ_C_RenderView {
public:
    TQ_C_RenderView(TQ_C_Drawing* drawing, std::int32_t fixedSegmentMode);

    void Reset();
    void SetCallback(TQ_RenderCallback function, void* context, TQ_RenderCallback* oldFunction,
                     void** oldContext);
    std::int32_t SetDrawMode(std::int32_t mode);
    std::int32_t SetClipMode(std::int32_t mode);
    std::int32_t DrawMode() const { return m_drawMode; }
    std::int32_t ClipMode() const { return m_clipMode; }

    // Recomputes matrices, window and view distance from the viewport data.
    void Update();
    bool ComputeExtents(TQ_C_Extent& extent);
    void ZoomExtents();
    void Zoom(double factor);

    bool BeginRender();
    bool EndRender();
    void CountEntity() { ++m_entityCounter; }

    bool IsVisible(const TQ_C_Entity& entity) const;
    std::int16_t ResolveColor(const TQ_C_Entity& entity, std::int16_t colour) const;
    const TQ_C_TabLineType* ResolveLineType(const TQ_C_Entity& entity) const;
    const TQ_C_Matrix4& CurrentMatrix() const;
    // Segments of a full turn for an arc of the radius.
    short ArcSegments(double radius) const;
    // Scale of the block matrix (1 outside blocks).
    double MatrixScale() const;

    bool EmitSegment(const TQ_C_Entity* entity, const TQ_C_Matrix4& m, const TQ_C_Vec3& start,
                     const TQ_C_Vec3& end, std::int16_t colour);
    bool DrawSegment(const TQ_C_Entity& entity, const TQ_C_Matrix4& m, const TQ_C_Vec3& start,
                     const TQ_C_Vec3& end, std::int16_t colour);
    bool DrawCurve(const TQ_C_Entity& entity, const TQ_C_Matrix4& m, const TQ_C_Arc& arc,
                   std::int16_t colour);
    bool EmitFace(const TQ_C_Entity* entity, const TQ_C_Matrix4& m, const TQ_C_Vec3 points[4],
                  std::int16_t colour, std::int16_t edgeFlags);
    bool FillPolygons(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                      const TQ_C_PolygonSet& polygons, std::int16_t colour, std::int32_t value);

    // Line-type patterns: the layout of the pieces along a path of length L, false when the
    // path is to be drawn solid.
    bool LayoutPattern(double length, double scale, double patternLength,
                       const TQ_C_Array<double>& elements, bool closed,
                       TQ_C_PatternPieceArray& pieces) const;
    bool AddPatternPiece(double value, double lengthFactor, double position, double& newPosition,
                         TQ_C_PatternPieceArray& pieces) const;
    bool DrawLine(const TQ_C_Entity& entity, const TQ_C_Matrix4& m, const TQ_C_TabLineType& type,
                  const TQ_C_Vec3& start, const TQ_C_Vec3& end, std::int16_t colour);
    bool DrawArc(const TQ_C_Entity& entity, const TQ_C_Matrix4& m, const TQ_C_TabLineType& type,
                 const TQ_C_Arc& arc, std::int16_t colour);

    // Colour table: entry 0 is the background.
    void SetBackground(int index);
    std::uint32_t GetColor(int index) const;
    std::uint32_t GetBackground() const { return m_colors[0]; }

    TQ_C_Drawing* GetDrawing() const { return m_drawing; }
    TQ_C_VportData& Vport() { return m_vport; }
    const TQ_C_VportData& Vport() const { return m_vport; }
    const TQ_C_Extent& Window() const { return m_window; }
    const TQ_C_Matrix4& WorldToEye() const { return m_worldToEye; }
    const TQ_C_Matrix4& EyeToWorld() const { return m_eyeToWorld; }
    double ViewDistance() const { return m_viewDistance; }
    double PixelFactor() const { return m_pixelFactor; }
    void SetPixelFactor(double f) { m_pixelFactor = f; }
    std::int32_t FixedSegmentMode() const { return m_fixedSegmentMode; }
    std::int32_t EntityCounter() const { return m_entityCounter; }
    TQ_RenderCallback Callback() const { return m_callback; }
    void* CallbackContext() const { return m_context; }

private:
    bool Call(int code, const void* record, const TQ_C_Entity* entity);
    void ToEye(const TQ_C_Matrix4& m, TQ_C_Vec3& p) const;
    const TQ_C_TabLayer* EffectiveLayer(const TQ_C_Entity& entity) const;

    TQ_C_Drawing* m_drawing;
    std::int16_t m_inBlock = 0;
    const TQ_C_TabLayer* m_blockLayer = nullptr;
    const TQ_C_TabLineType* m_blockLineType = nullptr;
    std::int16_t m_blockColor = 7;
    TQ_C_Vec3 m_insertion;
    TQ_C_Matrix4 m_blockMatrix;
    std::int32_t m_drawMode = 0;
    std::int32_t m_clipMode = 0;
    double m_pixelFactor = 1.0;
    TQ_RenderCallback m_callback = nullptr;
    void* m_context = nullptr;
    TQ_C_VportData m_vport;
    TQ_C_Matrix4 m_worldToEye;
    TQ_C_Matrix4 m_eyeToWorld;
    TQ_C_Matrix4 m_combinedBlock;
    TQ_C_Extent m_window;
    double m_viewDistance = 1.0;
    std::uint32_t m_colors[256];
    std::int32_t m_fixedSegmentMode;
    std::int16_t m_fixedSegments = 256;
    std::int32_t m_entityCounter = 0;
};

// Switches a view to draw mode 2 for a highlighted entity and back at the end of the scope.
class TQ_RenderModeScope {
public:
    TQ_RenderModeScope(TQ_C_RenderView& view, bool highlighted);
    ~TQ_RenderModeScope();
    TQ_RenderModeScope(const TQ_RenderModeScope&) = delete;
    TQ_RenderModeScope& operator=(const TQ_RenderModeScope&) = delete;

private:
    TQ_C_RenderView& m_view;
    bool m_switched;
    std::int32_t m_old = 0;
};

// A line type with at least two elements and a pattern length: drawn with its pattern.
bool TQ_IsPatterned(const TQ_C_TabLineType* type);
