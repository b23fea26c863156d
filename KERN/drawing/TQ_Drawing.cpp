/*
 * Owns everything in a drawing: table records, groups, entities and fonts sit in lists of
 * pointers, while two maps find records and entities by handle. The add functions store copies, so
 * callers keep their originals and must go on with the returned pointer. AddTableRecord checks the
 * handle, passes the record to the function for its type and enters the result in the map. Records
 * and entities share one set of handles. InitDefaults empties the drawing and builds the standard
 * records in an order where each finds what it refers to.
 */
#include "KERN/drawing/TQ_Drawing.h"

#include "KERN/Base/TQ_Path.h"
#include "KERN/drawing/TQ_Entity.h"
#include "KERN/drawing/TQ_ObjGroup.h"
#include "KERN/drawing/TQ_TabAppId.h"
#include "KERN/drawing/TQ_TabBlockDef.h"
#include "KERN/drawing/TQ_TabDimStyle.h"
#include "KERN/drawing/TQ_TabLayer.h"
#include "KERN/drawing/TQ_TabTextStyle.h"
#include "KERN/drawing/TQ_TabUcs.h"
#include "KERN/drawing/TQ_TabView.h"
#include "KERN/drawing/TQ_TabVport.h"
#include "KERN/fonts/TQ_IFont.h"

#include <cstring>

namespace {

// The common steps of the add operations: validity, the name search, the upper-cased copy.
template <class T>
T* AddRecord(std::vector<T*>& list, const T& record, const TQ_C_Drawing& drawing,
             bool returnExisting, bool searchName) {
    if (!record.IsValid(drawing))
        return nullptr;
    // A stored record of the same name blocks the new one. It is returned as it stands, under its
    // own handle, when the caller accepts that.
    if (searchName)
        for (T* stored : list)
            if (stored->Name().CompareNoCase(record.Name()))
                return returnExisting ? stored : nullptr;
    T* copy = static_cast<T*>(record.Copy());
    if (!copy)
        return nullptr;
    copy->SetName(copy->Name());
    // The list owns the copy only once push_back has succeeded.
    try {
        list.push_back(copy);
    } catch (...) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// Clearing the list keeps a second call, such as the destructor's Clear after an earlier one, from
// deleting the objects again.
template <class T> void DeleteAll(std::vector<T*>& list) {
    for (T* p : list)
        delete p;
    list.clear();
}

} // namespace

TQ_C_Drawing::TQ_C_Drawing(TQ_FontFileCallback fontCallback, void* context) {
    Init(fontCallback, context, true);
}

TQ_C_Drawing::~TQ_C_Drawing() {
    Clear();
}

bool TQ_C_Drawing::Init(TQ_FontFileCallback fontCallback, void* context, bool createDefaults) {
    m_currentLayer = nullptr;
    m_currentLineType = nullptr;
    m_currentDimStyle = nullptr;
    m_currentTextStyle = nullptr;
    m_seed = TQ_C_Handle();
    return InitDefaults(createDefaults, false, fontCallback, context);
}

// Handles are drawn in the order of the steps: BYLAYER, BYBLOCK, CONTINUOUS, layer 0, *ACTIVE,
// ACAD, then the text and the dimension style. Moving a step changes the default handles. A false
// return leaves the records made so far in place.
bool TQ_C_Drawing::InitDefaults(bool createDefaults, bool strictNames,
                                TQ_FontFileCallback fontCallback, void* context) {
    m_fontCallback = fontCallback;
    m_fontContext = context;
    Clear();
    m_seed = TQ_C_Handle();
    m_currentLayer = nullptr;
    m_currentLineType = nullptr;
    m_currentDimStyle = nullptr;
    m_currentTextStyle = nullptr;

    const TQ_C_XDataList none;
    // The two built-in line types are members, so Clear does not delete them; fresh objects drop
    // what an earlier AddLineType may have put into them.
    m_byLayer = TQ_C_TabLineType();
    m_byLayer.Init("BYLAYER", NextHandle(), TQ_C_Handle(), none, 0, -1);
    m_byBlock = TQ_C_TabLineType();
    m_byBlock.Init("BYBLOCK", NextHandle(), TQ_C_Handle(), none, 0, -1);
    // The built-in types bypass AddTableRecord here and have to be entered in the map by hand.
    m_recordMap[m_byLayer.handle] = &m_byLayer;
    m_recordMap[m_byBlock.handle] = &m_byBlock;

    m_header.Reset();
    m_strictNames = strictNames ? 1 : 0;
    // Without defaults only the two built-in line types exist, and the four current pointers stay
    // null.
    if (!createDefaults)
        return true;

    // Comes before the layer, because AddLayer accepts only a line type that this drawing already
    // holds, and neither of the built-in ones.
    TQ_C_TabLineType continuous;
    continuous.Init("CONTINUOUS", NextHandle(), TQ_C_Handle(), none, 0, -1);
    auto* storedType = static_cast<TQ_C_TabLineType*>(AddTableRecord(continuous, false, false));
    if (!storedType)
        return false;
    m_currentLineType = &m_byLayer;

    TQ_C_TabLayer layer;
    layer.Init("0", NextHandle(), TQ_C_Handle(), none, 0, -1);
    layer.SetLayer(storedType, TQ_C_Handle(), 7);
    if (!AddTableRecord(layer, false, false))
        return false;
    // The lists were emptied above, so the front layer is the one just added.
    m_currentLayer = m_layers.front();

    TQ_C_TabVport vport;
    vport.Init("*ACTIVE", NextHandle(), TQ_C_Handle(), none, 0, -1);
    if (!AddTableRecord(vport, false, false))
        return false;

    TQ_C_TabAppId app;
    app.Init("ACAD", NextHandle(), TQ_C_Handle(), none, 0, -1);
    if (!AddTableRecord(app, false, false))
        return false;

    TQ_C_TabTextStyle style;
    style.Init("STANDARD", NextHandle(), TQ_C_Handle(), none, 0, -1);
    style.SetStyle("txt", "", TQ_C_Handle(), 0.0, 1.0, 0.0, 0.2, 0, nullptr, nullptr);
    TQ_C_IFont* font = TQ_CreateFont("txt.shx", style.IsItalic() ? 1 : 0, style.IsBold() ? 1 : 0, 0,
                                     static_cast<unsigned char>(style.CharsetValue()),
                                     static_cast<unsigned char>(style.FontValue()), "",
                                     TQ_ProgramFolder(), m_fontCallback, m_fontContext, 0);
    // A font that cannot be created is no failure; the style is then stored without one.
    if (font) {
        // The style must refer to the drawing's own clone, since the font created here is deleted
        // next. This has to happen before the style is added, because the drawing stores a copy of
        // it.
        style.SetFont(AddFont(*font));
        delete font;
    }
    auto* storedStyle = static_cast<TQ_C_TabTextStyle*>(AddTableRecord(style, false, false));
    if (!storedStyle)
        return false;
    m_currentTextStyle = storedStyle;

    TQ_C_TabDimStyle dim;
    dim.Init("STANDARD", NextHandle(), TQ_C_Handle(), none, 0, -1);
    // The dimension style refers to its text style by handle, so the text style is stored first.
    dim.vars.textStyle = storedStyle->handle;
    auto* storedDim = static_cast<TQ_C_TabDimStyle*>(AddTableRecord(dim, false, false));
    if (!storedDim)
        return false;
    m_currentDimStyle = storedDim;
    return true;
}

// The lists own the objects and the maps only point to them. The handle seed is not reset here, so
// new handles carry on after a Clear on its own; InitDefaults resets it.
void TQ_C_Drawing::Clear() {
    m_recordMap.clear();
    m_entityMap.clear();
    DeleteAll(m_appIds);
    DeleteAll(m_dimStyles);
    DeleteAll(m_textStyles);
    DeleteAll(m_lineTypes);
    DeleteAll(m_layers);
    DeleteAll(m_views);
    DeleteAll(m_ucss);
    DeleteAll(m_vports);
    DeleteAll(m_blockDefs);
    DeleteAll(m_entities);
    for (TQ_C_IFont* f : m_fonts)
        delete f;
    m_fonts.clear();
    DeleteAll(m_groups);
    m_currentLayer = nullptr;
    m_currentLineType = nullptr;
    m_currentDimStyle = nullptr;
    m_currentTextStyle = nullptr;
}

// Increments before returning, so the first handle after a reset is not the zero handle, which
// TQ_C_DB::HasHandle reads as having none. The handle is not entered in a map; the add functions
// do that.
TQ_C_Handle TQ_C_Drawing::NextHandle() {
    m_seed.Increment();
    return m_seed;
}

TQ_C_TabLayer* TQ_C_Drawing::FindLayer(const char* name) const {
    for (TQ_C_TabLayer* l : m_layers)
        if (l->Name().CompareNoCase(name))
            return l;
    return nullptr;
}

// The built-in types are not in m_lineTypes and need their own test.
TQ_C_TabLineType* TQ_C_Drawing::FindLineType(const char* name) {
    if (name && std::strcmp(name, "BYLAYER") == 0)
        return &m_byLayer;
    if (name && std::strcmp(name, "BYBLOCK") == 0)
        return &m_byBlock;
    for (TQ_C_TabLineType* t : m_lineTypes)
        if (t->Name().CompareNoCase(name))
            return t;
    return nullptr;
}

// Compares addresses, not names: a copy of a stored line type, or one from another drawing, does
// not count.
bool TQ_C_Drawing::ContainsLineType(const TQ_C_TabLineType* type) const {
    if (!type)
        return false;
    if (type == &m_byLayer || type == &m_byBlock)
        return true;
    for (const TQ_C_TabLineType* t : m_lineTypes)
        if (t == type)
            return true;
    return false;
}

bool TQ_C_Drawing::HandleTaken(const TQ_C_Handle& h) const {
    return m_recordMap.count(h) > 0 || m_entityMap.count(h) > 0;
}

// Stores a copy of the record, or returns null when it is refused. With returnExisting, a record
// whose name is already stored yields the stored one: if layer A exists under handle 5, adding a
// layer A with handle 9 returns the former, and handle 9 stays unused.
TQ_C_TOType* TQ_C_Drawing::AddTableRecord(const TQ_C_TOType& record, bool returnExisting,
                                          bool keepExistingLayer) {
    const int type = record.GetType();
    if (type < TQ_C_TOType::TYPE_APPID || type > TQ_C_TOType::TYPE_GROUP)
        return nullptr;
    if (HandleTaken(record.handle)) {
        // Only the very record of that handle may come back, and only when asked for.
        const bool mayReturn =
            returnExisting || (type == TQ_C_TOType::TYPE_LAYER && keepExistingLayer);
        // Null when the handle belongs to an entity, so the add is then refused.
        TQ_C_TOType* holder = FindRecord(record.handle);
        if (mayReturn && holder && holder->GetType() == type &&
            holder->Name().CompareNoCase(record.Name()) && type != TQ_C_TOType::TYPE_VPORT &&
            type != TQ_C_TOType::TYPE_BLOCKDEF && type != TQ_C_TOType::TYPE_GROUP)
            return holder;
        return nullptr;
    }
    TQ_C_TOType* stored = nullptr;
    switch (type) {
    case TQ_C_TOType::TYPE_APPID:
        stored = AddAppId(static_cast<const TQ_C_TabAppId&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_DIMSTYLE:
        stored = AddDimStyle(static_cast<const TQ_C_TabDimStyle&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_TEXTSTYLE:
        stored = AddTextStyle(static_cast<const TQ_C_TabTextStyle&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_LINETYPE:
        stored = AddLineType(static_cast<const TQ_C_TabLineType&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_LAYER:
        stored =
            AddLayer(static_cast<const TQ_C_TabLayer&>(record), returnExisting, keepExistingLayer);
        break;
    case TQ_C_TOType::TYPE_VIEW:
        stored = AddView(static_cast<const TQ_C_TabView&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_UCS:
        stored = AddUcs(static_cast<const TQ_C_TabUcs&>(record), returnExisting);
        break;
    case TQ_C_TOType::TYPE_VPORT:
        stored = AddVport(static_cast<const TQ_C_TabVport&>(record));
        break;
    case TQ_C_TOType::TYPE_BLOCKDEF:
        stored = AddBlockDef(static_cast<const TQ_C_TabBlockDef&>(record));
        break;
    // Groups are handled here. The range test at the top must keep out types without a list, since
    // they would be cast to a group.
    default:
        stored = AddObjGroup(static_cast<const TQ_C_ObjGroup&>(record));
        break;
    }
    if (!stored)
        return nullptr;
    // Entered under the handle of the stored object, which is not that of record when an existing
    // one came back.
    m_recordMap[stored->handle] = stored;
    return stored;
}

TQ_C_TabAppId* TQ_C_Drawing::AddAppId(const TQ_C_TabAppId& record, bool returnExisting) {
    return AddRecord(m_appIds, record, *this, returnExisting, true);
}

TQ_C_TabDimStyle* TQ_C_Drawing::AddDimStyle(const TQ_C_TabDimStyle& record, bool returnExisting) {
    return AddRecord(m_dimStyles, record, *this, returnExisting, true);
}

TQ_C_TabTextStyle* TQ_C_Drawing::AddTextStyle(const TQ_C_TabTextStyle& record,
                                              bool returnExisting) {
    return AddRecord(m_textStyles, record, *this, returnExisting, true);
}

// A record named BYLAYER or BYBLOCK, in any case, updates the built-in member instead of joining
// the list, whatever returnExisting says.
TQ_C_TabLineType* TQ_C_Drawing::AddLineType(const TQ_C_TabLineType& record, bool returnExisting) {
    if (!record.IsValid(*this))
        return nullptr;
    TQ_C_TabLineType* builtIn = nullptr;
    if (record.Name().CompareNoCase("BYLAYER"))
        builtIn = &m_byLayer;
    else if (record.Name().CompareNoCase("BYBLOCK"))
        builtIn = &m_byBlock;
    if (builtIn) {
        // The map entry is removed while the old handle is still known; AddTableRecord then enters
        // the type under the handle it has after TakeOver.
        auto it = m_recordMap.find(builtIn->handle);
        if (it != m_recordMap.end() && it->second == builtIn)
            m_recordMap.erase(it);
        builtIn->TakeOver(record);
        return builtIn;
    }
    return AddRecord(m_lineTypes, record, *this, returnExisting, true);
}

TQ_C_TabLayer* TQ_C_Drawing::AddLayer(const TQ_C_TabLayer& record, bool returnExisting,
                                      bool keepExistingLayer) {
    if (!record.lineType || !ContainsLineType(record.lineType))
        return nullptr;
    if (!record.IsValid(*this))
        return nullptr;
    // A layer is what BYLAYER refers to, so it needs a line type of its own.
    if (IsByLayer(record.lineType) || IsByBlock(record.lineType))
        return nullptr;
    return AddRecord(m_layers, record, *this, returnExisting || keepExistingLayer, true);
}

TQ_C_TabView* TQ_C_Drawing::AddView(const TQ_C_TabView& record, bool returnExisting) {
    return AddRecord(m_views, record, *this, returnExisting, true);
}

TQ_C_TabUcs* TQ_C_Drawing::AddUcs(const TQ_C_TabUcs& record, bool returnExisting) {
    return AddRecord(m_ucss, record, *this, returnExisting, true);
}

// Names are not searched, so several viewports may share one, such as *ACTIVE.
TQ_C_TabVport* TQ_C_Drawing::AddVport(const TQ_C_TabVport& record) {
    return AddRecord(m_vports, record, *this, false, false);
}

TQ_C_TabBlockDef* TQ_C_Drawing::AddBlockDef(const TQ_C_TabBlockDef& record) {
    return AddRecord(m_blockDefs, record, *this, false, true);
}

TQ_C_ObjGroup* TQ_C_Drawing::AddObjGroup(const TQ_C_ObjGroup& record) {
    return AddRecord(m_groups, record, *this, false, true);
}

TQ_C_Entity* TQ_C_Drawing::AddEntity(const TQ_C_Entity& entity) {
    if (HandleTaken(entity.handle))
        return nullptr;
    TQ_C_Entity* clone = AppendEntity(m_entities, entity, true);
    if (!clone)
        return nullptr;
    // An entity must be both in the list and in the map or in neither. AppendEntity put the clone
    // last, so pop_back removes exactly that one.
    try {
        m_entityMap[clone->handle] = clone;
    } catch (...) {
        m_entities.pop_back();
        delete clone;
        return nullptr;
    }
    return clone;
}

TQ_C_Entity* TQ_C_Drawing::AppendEntity(std::vector<TQ_C_Entity*>& list, const TQ_C_Entity& entity,
                                        bool check) {
    // The position after the last element is the end: with three entities, position 2 becomes
    // index 3.
    return InsertEntity(list, list.empty() ? 0 : list.size() - 1, true, entity, check);
}

// Puts a clone before or after position in any entity list; handles and the entity map are the
// caller's concern. In a list of three, position 1 gives index 1, or 2 with after, and position 7
// gives the end, index 3.
TQ_C_Entity* TQ_C_Drawing::InsertEntity(std::vector<TQ_C_Entity*>& list, std::size_t position,
                                        bool after, const TQ_C_Entity& entity, bool check) {
    if (check && (!entity.IsValid(*this) || entity.handle.IsInvalid()))
        return nullptr;
    TQ_C_Entity* clone = entity.Clone();
    if (!clone)
        return nullptr;
    std::size_t at = list.empty() ? 0 : (position >= list.size() ? list.size() : position);
    if (!list.empty() && after && at < list.size())
        ++at;
    try {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), clone);
    } catch (...) {
        delete clone;
        return nullptr;
    }
    // Counted only after the insertion has succeeded, so the failure path above has no reference
    // to give back.
    if (TQ_C_TabBlockDef* block = clone->GetBlockDef())
        block->AddRef();
    return clone;
}

// Stores a clone that the drawing deletes in Clear; the caller still owns the font passed in.
// Exceptions from cloning or storing come back as null.
TQ_C_IFont* TQ_C_Drawing::AddFont(const TQ_C_IFont& font) {
    TQ_C_IFont* clone = nullptr;
    try {
        clone = font.Clone();
    } catch (...) {
        return nullptr;
    }
    if (!clone)
        return nullptr;
    try {
        m_fonts.push_back(clone);
    } catch (...) {
        delete clone;
        return nullptr;
    }
    return clone;
}

TQ_C_TOType* TQ_C_Drawing::FindRecord(const TQ_C_Handle& h) const {
    auto it = m_recordMap.find(h);
    return it == m_recordMap.end() ? nullptr : it->second;
}

TQ_C_Entity* TQ_C_Drawing::FindEntity(const TQ_C_Handle& h) const {
    auto it = m_entityMap.find(h);
    return it == m_entityMap.end() ? nullptr : it->second;
}
