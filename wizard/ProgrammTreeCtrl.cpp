/*
 * Fills the tree control from the module table and keeps the title of the selected module in step
 * with the selection. BuildTree records a handle per title in m_items; SelectByName uses it to get
 * from title to handle, and OnSelChanged searches it the other way when the control reports a
 * change.
 */
#include "wizard/ProgrammTreeCtrl.h"

#include "core/Helpers.h"
#include "wizard/ModuleTree.h"

#include <vector>

namespace {
constexpr UINT IDI_FOLDER = 207;
constexpr UINT IDI_MODULE = 208;
constexpr UINT IDI_MODULE_SELECTED = 209;
} // namespace

CProgrammTreeCtrl::CProgrammTreeCtrl() {
    MapNotifyReflect(TVN_SELCHANGED, [this](NMHDR* hdr, LRESULT* result) {
        OnSelChanged(reinterpret_cast<NMTREEVIEW*>(hdr)->itemNew.hItem);
        *result = 0;
        return TRUE;
    });
}

CProgrammTreeCtrl::~CProgrammTreeCtrl() = default;

void CProgrammTreeCtrl::BuildTree() {
    if (!m_images.IsCreated()) {
        m_images.Create(16, 16, ILC_COLOR16, 3, 1);
        // The order of the Add calls fixes the image numbers used below: 0 folder, 1 module, 2
        // selected module.
        m_images.Add(LoadResIcon(IDI_FOLDER));
        m_images.Add(LoadResIcon(IDI_MODULE));
        m_images.Add(LoadResIcon(IDI_MODULE_SELECTED));
    }
    SetImageList(&m_images, TVSIL_NORMAL);
    // Deleting the items reports the lost selection; the stored title outlives it.
    const CString selected = m_strSelected;
    DeleteAllItems();
    m_items.clear();
    m_strSelected = selected;
    const std::vector<ModuleTreeEntry>& entries = GetModuleTreeEntries();
    std::vector<HTREEITEM> handles(entries.size(), nullptr);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ModuleTreeEntry& e = entries[i];
        const HTREEITEM parent = e.parent < 0 ? TVI_ROOT : handles[size_t(e.parent)];
        const bool module = e.titleId != 0;
        const CString text(LoadResString(e.textId));
        handles[i] = module ? InsertItem(text, 1, 2, parent, TVI_LAST)
                            : InsertItem(text, 0, 0, parent, TVI_LAST);
        if (module)
            m_items[LoadResString(e.titleId)] = handles[i];
    }
    if (!m_strSelected.IsEmpty())
        SelectByName(m_strSelected);
}

void CProgrammTreeCtrl::SelectByName(const CString& title) {
    if (title.IsEmpty()) {
        SelectItem(nullptr);
        m_strSelected.Empty();
        for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item))
            Expand(item, TVE_COLLAPSE);
    }
    auto it = m_items.find(title.str());
    if (it == m_items.end())
        return;
    // Set here because selecting the item that is already selected sends no notification.
    // BuildTree passes m_strSelected itself as title, and OnSelChanged empties and refills it
    // during SelectItem, so the item comes from the iterator and not from title.
    m_strSelected = title;
    SelectItem(it->second);
}

void CProgrammTreeCtrl::OnSelChanged(HTREEITEM item) {
    m_strSelected.Empty();
    // Only modules are in m_items, so a folder matches nothing and the title stays empty.
    for (const auto& [title, handle] : m_items) {
        if (handle == item) {
            m_strSelected = title;
            return;
        }
    }
}
