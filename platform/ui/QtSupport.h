#pragma once
// Qt side of the window layer: the link between CWnd objects and their widgets. Included only
// by the layer's own .cpp files and its test driver.
#include "platform/String.h"
#include "platform/ui/DC.h"
#include "platform/ui/UiTypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cwchar>
#include <functional>
#include <vector>

class CWnd;
class CDialog;

namespace kvui {

// Kinds of controls (kept for each widget by SetControlInfo).
enum ControlKind : int {
    kKindNone = 0,
    kKindDialog,
    kKindWindow,
    kKindStatic,
    kKindEdit,
    kKindPushButton,
    kKindCheckBox,
    kKindRadioButton,
    kKindGroupBox,
    kKindComboBox,
    kKindListBox,
    kKindListView,
    kKindTreeView,
    kKindSpin,
};

// Wide text as Qt text; the common case, no character past U+FFFF, copied directly.
inline QString ToQ(const wchar_t* s, size_t n) {
    QString q(qsizetype(n), Qt::Uninitialized);
    if (n == 0)
        return q;
    char16_t* d = reinterpret_cast<char16_t*>(q.data());
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<char32_t>(s[i]);
        if (c >= 0xD800 && (c < 0xE000 || c > 0xFFFF))
            return QString::fromWCharArray(s, qsizetype(n));
        d[i] = char16_t(c);
    }
    return q;
}
inline QString ToQ(const CString& s) {
    return ToQ(s.str().data(), s.str().size());
}
inline QString ToQ(const wchar_t* s) {
    return s ? ToQ(s, std::wcslen(s)) : ToQ(L"", 0);
}
inline CString FromQ(const QString& s) {
    return CString(s.toStdWString());
}
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
inline HWND ToHwnd(QWidget* w) {
    return reinterpret_cast<HWND>(w);
}
inline QWidget* FromHwnd(HWND h) {
    return reinterpret_cast<QWidget*>(h);
}
inline QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
inline CRect FromQRect(const QRect& r) {
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

// The text every control of ours shows and takes.
class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual QString kvText() const = 0;
    virtual void kvSetText(const QString& text) = 0;
};

// Control identity, kept as widget properties.
void SetControlInfo(QWidget* w, int kind, int id, DWORD style);
int ControlKindOf(const QWidget* w);
int ControlIdOf(const QWidget* w);
DWORD ControlStyleOf(const QWidget* w);
void SetControlStyle(QWidget* w, DWORD style);
// The nearest ancestor (or the widget) that is one of our controls or windows.
QWidget* ControlOf(QWidget* w);

// CWnd objects and their widgets.
QWidget* WidgetOf(const CWnd* wnd);
void AttachWidget(CWnd* wnd, QWidget* w, bool owned);
void DetachWidget(CWnd* wnd);
// The permanent CWnd of a widget, or null.
CWnd* PermanentWnd(QWidget* w);
// The permanent CWnd, or a wrapper of the widget's kind that lives as long as the widget.
CWnd* WndFor(QWidget* w);
// The dialog window (ours) that a control belongs to, and its CWnd.
QWidget* DialogWidgetOf(QWidget* w);
CWnd* ParentWndOf(QWidget* w);

// The controls of a window in creation (tab) order.
std::vector<QWidget*>& ControlsOf(QWidget* window);
void AddControl(QWidget* window, QWidget* control);

// Notifications from a control to its parent window (reflected first to the control).
void NotifyCommand(QWidget* control, UINT code);
LRESULT NotifyParent(QWidget* control, NMHDR* hdr);
// Delivers a notification after the current event is done.
void PostCommand(QWidget* control, UINT code);

// A control widget for a template item or a Create call.
QWidget* CreateControlWidget(int kind, int id, DWORD style, const QString& text, int image,
                             const QRect& rect, QWidget* parent);
// A plain window that hands painting, mouse and size to its CWnd.
QWidget* CreatePlainWindow(QWidget* parent, DWORD style);

// The focus widget as a control of ours.
QWidget* FocusControl();
// Gives a control the focus as the dialog manager does (edits get their text selected).
void DialogSetFocus(QWidget* control);

// Device contexts over painters.
void BeginPainterDC(CDC& dc, QPainter* painter, bool printing);
QImage* BitmapImage(HBITMAP h);
HBITMAP MakeBitmapHandle(const QImage& image);
QImage ImageOfBitmap(const CBitmap& bmp);
// A device-independent bitmap (header, colour table, rows) as an image; null when unsound.
QImage DibToImage(const BITMAPINFO* info, const void* bits, size_t bitsSize = size_t(-1));
// The handle behind HBITMAP and HICON values.
struct BitmapData {
    QImage image;
};
// The widget whose paint event is running, for CPaintDC.
QWidget* PaintingWidget();
void SetPaintingWidget(QWidget* w);
// Runs a CWnd's paint handler for a widget's paint event.
void RunPaint(QWidget* w);

// Fonts.
QFont DialogFont(const QString& face, int pointSize);
QFont FontFromLogFont(const LOGFONT& lf, QPaintDevice* device);
// The "Tahoma" in use is Wine's, whose bold face prints letter-spaced: its outlines are of
// regular weight on bold advances (on screen its bitmaps are drawn).
bool IsWineTahoma();
void SetWineTahoma(bool wine);
QFont StockVariableFont();

// Idle and activity of the modal loops.
void MarkActivity();
// The dialogs whose modal loops are running, innermost last.
std::vector<CDialog*> ModalDialogs();

// Image resources.
QImage LoadResImage(UINT id);

} // namespace kvui
