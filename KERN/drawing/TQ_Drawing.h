#pragma once

#include "KERN/drawing/TQ_DrawingHeader.h"
#include "KERN/fonts/TQ_FontFactory.h"
#include "KERN/drawing/TQ_Handle.h"
#include "KERN/drawing/TQ_TabLineType.h"

#include <map>
#include <vector>

class TQ_C_Entity;
class TQ_C_ObjGroup;
class TQ_C_RenderView;
class TQ_C_TOType;
class TQ_C_TabAppId;
class TQ_C_TabBlockDef;
class TQ_C_TabDimStyle;
class TQ_C_TabLayer;
class TQ_C_TabTextStyle;
class TQ_C_TabUcs;
class TQ_C_TabView;
class TQ_C_TabVport;

// The in-memory drawing: named table records, groups, model-space entities and fonts, all
// owned copies of what callers add; handles key two maps. Nothing here throws: a failure is a
// null or false answer that leaves the drawing as it was.
class TQ_C_Drawing {
public:
    explicit TQ_C_Drawing(TQ_FontFileCallback fontCallback = nullptr, void* context = nullptr);
    ~TQ_C_Drawing();
    TQ_C_Drawing(const TQ_C_Drawing&) = delete;
    TQ_C_Drawing& operator=(const TQ_C_Drawing&) = delete;

    bool Init(TQ_FontFileCallback fontCallback, void* context, bool createDefaults);
    bool InitDefaults(bool createDefaults, bool strictNames, TQ_FontFileCallback fontCallback,
                      void* context);
    void Clear();

    TQ_C_Handle NextHandle();

    TQ_C_TabLayer* FindLayer(const char* name) const;
    // The built-ins answer only their exact upper-case names.
    TQ_C_TabLineType* FindLineType(const char* name);
    bool IsByLayer(const TQ_C_TabLineType* type) const { return type && type == &m_byLayer; }
    bool IsByBlock(const TQ_C_TabLineType* type) const { return type && type == &m_byBlock; }
    bool ContainsLineType(const TQ_C_TabLineType* type) const;

    // Adds a copy of a record of any kind and registers its handle; a handle that is already
    // registered is refused.
    TQ_C_TOType* AddTableRecord(const TQ_C_TOType& record, bool returnExisting,
                                bool keepExistingLayer);
    TQ_C_TabAppId* AddAppId(const TQ_C_TabAppId& record, bool returnExisting);
    TQ_C_TabDimStyle* AddDimStyle(const TQ_C_TabDimStyle& record, bool returnExisting);
    TQ_C_TabTextStyle* AddTextStyle(const TQ_C_TabTextStyle& record, bool returnExisting);
    TQ_C_TabLineType* AddLineType(const TQ_C_TabLineType& record, bool returnExisting);
    TQ_C_TabLayer* AddLayer(const TQ_C_TabLayer& record, bool returnExisting,
                            bool keepExistingLayer);
    TQ_C_TabView* AddView(const TQ_C_TabView& record, bool returnExisting);
    TQ_C_TabUcs* AddUcs(const TQ_C_TabUcs& record, bool returnExisting);
    TQ_C_TabVport* AddVport(const TQ_C_TabVport& record);
    TQ_C_TabBlockDef* AddBlockDef(const TQ_C_TabBlockDef& record);
    TQ_C_ObjGroup* AddObjGroup(const TQ_C_ObjGroup& record);

    // Stores a clone in model space and registers it; null for an invalid entity or a handle
    // that is already registered.
    TQ_C_Entity* AddEntity(const TQ_C_Entity& entity);
    TQ_C_Entity* AppendEntity(std::vector<TQ_C_Entity*>& list, const TQ_C_Entity& entity,
                              bool check);
    TQ_C_Entity* InsertEntity(std::vector<TQ_C_Entity*>& list, std::size_t position, bool after,
                              const TQ_C_Entity& entity, bool check);

    // Stores a copy of a font; null when it cannot be copied.
    TQ_C_IFont* AddFont(const TQ_C_IFont& font);

    // Draws every model-space entity through the view; the answer of the last Draw.
    bool Render(TQ_C_RenderView& view);

    // The record or entity of a handle, or null.
    TQ_C_TOType* FindRecord(const TQ_C_Handle& h) const;
    TQ_C_Entity* FindEntity(const TQ_C_Handle& h) const;

    const TQ_C_DrawingHeader& Header() const { return m_header; }
    TQ_C_DrawingHeader& Header() { return m_header; }
    bool StrictNames() const { return m_strictNames != 0; }
    TQ_C_TabLineType& ByLayer() { return m_byLayer; }
    TQ_C_TabLineType& ByBlock() { return m_byBlock; }

    const std::vector<TQ_C_TabAppId*>& AppIds() const { return m_appIds; }
    const std::vector<TQ_C_TabDimStyle*>& DimStyles() const { return m_dimStyles; }
    const std::vector<TQ_C_TabTextStyle*>& TextStyles() const { return m_textStyles; }
    const std::vector<TQ_C_TabLineType*>& LineTypes() const { return m_lineTypes; }
    const std::vector<TQ_C_TabLayer*>& Layers() const { return m_layers; }
    const std::vector<TQ_C_TabView*>& Views() const { return m_views; }
    const std::vector<TQ_C_TabUcs*>& Ucss() const { return m_ucss; }
    const std::vector<TQ_C_TabVport*>& Vports() const { return m_vports; }
    const std::vector<TQ_C_TabBlockDef*>& BlockDefs() const { return m_blockDefs; }
    const std::vector<TQ_C_Entity*>& Entities() const { return m_entities; }
    const std::vector<TQ_C_ObjGroup*>& Groups() const { return m_groups; }
    const std::vector<TQ_C_IFont*>& Fonts() const { return m_fonts; }

    TQ_C_TabLayer* CurrentLayer() const { return m_currentLayer; }
    TQ_C_TabLineType* CurrentLineType() const { return m_currentLineType; }
    TQ_C_TabDimStyle* CurrentDimStyle() const { return m_currentDimStyle; }
    TQ_C_TabTextStyle* CurrentTextStyle() const { return m_currentTextStyle; }

private:
    bool HandleTaken(const TQ_C_Handle& h) const;

    TQ_FontFileCallback m_fontCallback = nullptr;
    void* m_fontContext = nullptr;
    TQ_C_DrawingHeader m_header;
    std::vector<TQ_C_TabAppId*> m_appIds;
    std::vector<TQ_C_TabDimStyle*> m_dimStyles;
    std::vector<TQ_C_TabTextStyle*> m_textStyles;
    std::vector<TQ_C_TabLineType*> m_lineTypes;
    std::vector<TQ_C_TabLayer*> m_layers;
    std::vector<TQ_C_TabView*> m_views;
    std::vector<TQ_C_TabUcs*> m_ucss;
    std::vector<TQ_C_TabVport*> m_vports;
    std::vector<TQ_C_TabBlockDef*> m_blockDefs;
    std::vector<TQ_C_Entity*> m_entities;
    std::vector<TQ_C_ObjGroup*> m_groups;
    std::map<TQ_C_Handle, TQ_C_TOType*> m_recordMap;
    std::map<TQ_C_Handle, TQ_C_Entity*> m_entityMap;
    std::vector<TQ_C_IFont*> m_fonts;
    TQ_C_TabLayer* m_currentLayer = nullptr;
    TQ_C_TabLineType* m_currentLineType = nullptr;
    TQ_C_TabDimStyle* m_currentDimStyle = nullptr;
    TQ_C_TabTextStyle* m_currentTextStyle = nullptr;
    TQ_C_TabLineType m_byLayer;
    TQ_C_TabLineType m_byBlock;
    TQ_C_Handle m_seed;
    unsigned char m_strictNames = 0;
};
