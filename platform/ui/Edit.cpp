/*
 * Implements the edit control on top of one of two Qt widgets, LineEdit for a single line and
 * TextEdit for several. Most methods try the one and then the other, and do nothing or return a
 * neutral value when neither is attached.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

#include <QTextBlock>

using namespace kvui;

namespace {
constexpr int kDefaultLimit = 30000;
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_EDIT, style, rect, parent, id, L"");
}

void CEdit::SetLimitText(UINT max) {
    // Zero asks for the largest limit. Larger values are capped so that the conversion to int
    // cannot turn negative: 0xFFFFFFFF becomes 0x7FFFFFFE.
    int n = max == 0 ? 0x7FFFFFFE : int(max > 0x7FFFFFFE ? 0x7FFFFFFE : max);
    if (auto* e = As<LineEdit>(this))
        e->setMaxLength(n);
    else if (auto* t = As<TextEdit>(this))
        t->limit = n;
}

UINT CEdit::GetLimitText() const {
    // 32767 is the length a QLineEdit starts with, so it is read as no limit set and reported as
    // the default of 30000.
    if (auto* e = As<LineEdit>(this))
        return e->maxLength() == 32767 ? kDefaultLimit : UINT(e->maxLength());
    if (auto* t = As<TextEdit>(this))
        return t->limit ? UINT(t->limit) : kDefaultLimit;
    return 0;
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    // The style word and the widget are changed together, so code that reads ES_READONLY from the
    // style agrees with what the user can do.
    DWORD s = ControlStyleOf(w);
    SetControlStyle(w, readOnly ? (s | ES_READONLY) : (s & ~ES_READONLY));
    if (auto* e = dynamic_cast<LineEdit*>(w)) {
        e->setReadOnly(readOnly);
        e->applyReadOnlyLook();
    } else if (auto* t = dynamic_cast<TextEdit*>(w)) {
        t->setReadOnly(readOnly);
    }
    return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL) {
    if (auto* e = As<LineEdit>(this)) {
        int len = int(e->text().size());
        if (start < 0) {
            e->deselect();
            return;
        }
        if (end < 0 || end > len)
            end = len;
        if (start > len)
            start = len;
        // Qt wants a start and a length: SetSel(2, -1) on a text of 10 characters arrives here as
        // start 2, end 10 and selects 8 characters.
        e->setSelection(start, end - start);
    } else if (auto* t = As<TextEdit>(this)) {
        QTextCursor c = t->textCursor();
        int len = int(t->toPlainText().size());
        if (end < 0 || end > len)
            end = len;
        // The first call places the anchor and the second moves only the cursor; the text between
        // them becomes the selection.
        c.setPosition(start < 0 ? 0 : (start > len ? len : start));
        c.setPosition(end, QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* e = As<LineEdit>(this)) {
        // Without a selection QLineEdit reports -1 as its start, so the caret position is returned
        // as an empty range instead.
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            end = e->selectionEnd();
        } else {
            start = end = e->cursorPosition();
        }
    } else if (auto* t = As<TextEdit>(this)) {
        QTextCursor c = t->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

// Replaces the selection, or inserts at the caret when nothing is selected. In the multi-line
// widget a line break is a single character, so "a\r\nb" goes in as "a\nb".
void CEdit::ReplaceSel(const wchar_t* text, BOOL) {
    if (auto* e = As<LineEdit>(this))
        e->insert(ToQ(text));
    else if (auto* t = As<TextEdit>(this))
        t->insertPlainText(ToQ(text).remove(QLatin1Char('\r')));
}

void CEdit::Clear() {
    // Inserting an empty text deletes just the selected part; the rest of the text stays.
    ReplaceSel(L"");
}

int CEdit::GetLineCount() const {
    // Counts text blocks, so only real line breaks add a line, not the wrapping of a long one.
    if (auto* t = As<TextEdit>(this))
        return t->blockCount();
    return 1;
}

BOOL CEdit::GetModify() const {
    if (auto* e = As<LineEdit>(this))
        return e->isModified();
    if (auto* t = As<TextEdit>(this))
        return t->document()->isModified();
    return FALSE;
}

void CEdit::SetModify(BOOL modified) {
    if (auto* e = As<LineEdit>(this))
        e->setModified(modified);
    else if (auto* t = As<TextEdit>(this))
        t->document()->setModified(modified);
}
