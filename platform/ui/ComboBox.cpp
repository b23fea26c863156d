/*
 * Gives a Qt combo box the index and return value conventions of the Windows control. AddString
 * picks the position and InsertString does the insertion, while AddStrings hands a whole batch to
 * the model when no sorting is needed. Changes to the list or selection made here run with signals
 * blocked, and the insertions put the selection back afterwards, because Qt would select the first
 * item of a list that was empty.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

using namespace kvui;

namespace {

// Finds the insertion place by walking past all items that are smaller or equal, ignoring case, so
// equal texts keep their order of arrival: "Berta" added to "Anna", "berta" goes to index 2.
int SortedIndex(QComboBox* c, const QString& text) {
    int i = 0;
    while (i < c->count() && QString::compare(c->itemText(i), text, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

// Checks every item once, starting after start and wrapping round. With 5 items and start 3 the
// order is 4, 0, 1, 2, 3, so the start item comes last. A start of -1 or one out of range begins
// at item 0.
int Search(const QComboBox* c, int start, const QString& text, bool exact) {
    int n = c->count();
    if (n == 0)
        return CB_ERR;
    int from = (start < -1 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const QString t = c->itemText(i);
        if (exact ? QString::compare(t, text, Qt::CaseInsensitive) == 0
                  : t.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_COMBOBOX, style, rect, parent, id, L"");
}

int CComboBox::AddString(const wchar_t* text) {
    auto* c = As<ComboBox>(this);
    if (!c)
        return CB_ERR;
    QString t = ToQ(text);
    int i = c->sorted ? SortedIndex(c, t) : c->count();
    return InsertString(i, text);
}

int CComboBox::AddStrings(const std::vector<const wchar_t*>& texts) {
    auto* c = As<ComboBox>(this);
    if (!c)
        return CB_ERR;
    auto* model = qobject_cast<QStandardItemModel*>(c->model());
    // The batch path appends at the end and needs the standard item model, so sorted boxes and
    // other models take the texts one by one.
    if (c->sorted || !model) {
        for (const wchar_t* t : texts)
            AddString(t);
        return c->count();
    }
    if (texts.empty())
        return c->count();
    // The lines handed to the model at once; their item data reads 0 until it is set.
    QList<QStandardItem*> items;
    items.reserve(qsizetype(texts.size()));
    for (const wchar_t* t : texts)
        items.append(new QStandardItem(ToQ(t)));
    // The batch goes behind the existing items, so the old index still names the same item
    // afterwards.
    const int cur = c->currentIndex();
    {
        QSignalBlocker block(c);
        model->invisibleRootItem()->insertRows(c->count(), items);
        // The original keeps an empty selection empty.
        c->setCurrentIndex(cur);
    }
    return c->count();
}

// A negative index appends, and an index equal to the count is still valid; anything larger is
// refused.
int CComboBox::InsertString(int index, const wchar_t* text) {
    auto* c = As<ComboBox>(this);
    if (!c || index > c->count())
        return CB_ERR;
    if (index < 0)
        index = c->count();
    // The selection follows its item: with item 2 selected, an insertion at 1 makes it 3. An empty
    // selection is -1, which is below any index, and stays as it is.
    int cur = c->currentIndex();
    {
        QSignalBlocker block(c);
        c->insertItem(index, ToQ(text), QVariant(qulonglong(0)));
        // The original keeps an empty selection empty.
        c->setCurrentIndex(cur >= index ? cur + 1 : cur);
    }
    return index;
}

int CComboBox::DeleteString(UINT index) {
    auto* c = As<ComboBox>(this);
    if (!c || int(index) >= c->count())
        return CB_ERR;
    QSignalBlocker block(c);
    c->removeItem(int(index));
    return c->count();
}

void CComboBox::ResetContent() {
    if (auto* c = As<ComboBox>(this)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

int CComboBox::GetCount() const {
    auto* c = As<ComboBox>(this);
    return c ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* c = As<ComboBox>(this);
    return c && c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}

// Clearing with -1 also returns CB_ERR, so that result alone does not tell a failure from a
// cleared selection.
int CComboBox::SetCurSel(int index) {
    auto* c = As<ComboBox>(this);
    if (!c)
        return CB_ERR;
    QSignalBlocker block(c);
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

int CComboBox::GetLBText(int index, CString& text) const {
    auto* c = As<ComboBox>(this);
    if (!c || index < 0 || index >= c->count()) {
        text.Empty();
        return CB_ERR;
    }
    text = FromQ(c->itemText(index));
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const {
    CString t;
    return GetLBText(index, t);
}

// The error value has all bits set, so an item that stores the same number cannot be told from a
// bad index.
DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* c = As<ComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return DWORD_PTR(CB_ERR);
    return DWORD_PTR(c->itemData(index).toULongLong());
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* c = As<ComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->setItemData(index, QVariant(qulonglong(data)));
    return 0;
}

int CComboBox::FindString(int start, const wchar_t* text) const {
    auto* c = As<ComboBox>(this);
    return c ? Search(c, start, ToQ(text), false) : CB_ERR;
}

int CComboBox::FindStringExact(int start, const wchar_t* text) const {
    auto* c = As<ComboBox>(this);
    return c ? Search(c, start, ToQ(text), true) : CB_ERR;
}

// When nothing matches, the current selection is left alone.
int CComboBox::SelectString(int start, const wchar_t* text) {
    int i = FindString(start, text);
    if (i != CB_ERR)
        SetCurSel(i);
    return i;
}

BOOL CComboBox::LimitText(int max) {
    auto* c = As<ComboBox>(this);
    // Only an editable box has a line edit; a plain drop-down list returns FALSE.
    if (!c || !c->lineEdit())
        return FALSE;
    // Zero or a negative limit restores 32767, the default maximum length of a Qt line edit.
    c->lineEdit()->setMaxLength(max > 0 ? max : 32767);
    return TRUE;
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* c = As<ComboBox>(this)) {
        if (show)
            c->showPopup();
        else
            c->hidePopup();
    }
}

BOOL CComboBox::GetDroppedState() const {
    auto* c = As<ComboBox>(this);
    return c && c->view() && c->view()->isVisible();
}
