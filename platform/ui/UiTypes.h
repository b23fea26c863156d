/*
 * Gives the window layer a Win32-shaped vocabulary: handle types, packed message parameters,
 * message and style numbers, and the records that notifications and owner drawing pass around.
 * Code that builds a message packs its operands with the MAKE helpers, and the receiver takes them
 * apart with LOWORD and HIWORD. Some constants are bits to be combined, others are plain numbers
 * within a masked field, and the same number recurs in different groups. A value therefore has
 * meaning only together with its group, and a test has to suit the kind of constant.
 */
#pragma once
// Handles, messages, notifications, styles and colours of the window layer.
#include "platform/Types.h"
#include "platform/ui/Rect.h"

#include <cstdint>

// Each handle points to its own incomplete type, so the compiler refuses an HDC where an HWND is
// wanted, and code that sees only these declarations cannot look inside one.
struct KvWindowHandle;
struct KvBitmapHandle;
struct KvIconHandle;
struct KvDcHandle;
struct KvBrushHandle;
struct KvTreeItem;
struct KvPosition;
using HWND = KvWindowHandle*;
using HBITMAP = KvBitmapHandle*;
using HICON = KvIconHandle*;
using HDC = KvDcHandle*;
using HBRUSH = KvBrushHandle*;
using HTREEITEM = KvTreeItem*;
using POSITION = KvPosition*;

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using ULONG_PTR = uintptr_t;

// Colours: 0x00BBGGRR.
using COLORREF = DWORD;
// Only the low eight bits of each part count: 256 becomes 0 and -1 becomes 255. RGB(255, 128, 0)
// gives 0xFF | 0x8000 | 0, which is 0x000080FF, with red in the lowest byte.
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return c & 0xFF;
}
// Shifts green down before masking: 0x000080FF >> 8 is 0x80, so the result is 128.
constexpr int GetGValue(COLORREF c) {
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(COLORREF c) {
    return (c >> 16) & 0xFF;
}
// RGB leaves the top byte zero, so it cannot produce this value. The three getters each return 255
// for it, just as for white, so compare with it before splitting a colour.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// System colours.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
// Same index as COLOR_BTNFACE, so the two cannot both be case labels of one switch.
constexpr int COLOR_3DFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
COLORREF GetSysColor(int index);

// Keeps bits 0 to 15 as an unsigned number. A negative coordinate packed here comes back large: -5
// is read as 65531 until it is cast to a signed 16-bit type.
inline constexpr WORD LOWORD(uintptr_t v) {
    return WORD(v & 0xFFFF);
}
// Takes bits 16 to 31; anything above them in a 64-bit parameter is dropped.
inline constexpr WORD HIWORD(uintptr_t v) {
    return WORD((v >> 16) & 0xFFFF);
}
// Each half is cut to 16 bits so that an oversized low part cannot spill into the high one.
// MAKEWPARAM(7, 5) is 0x00050007, from which LOWORD gives 7 and HIWORD gives 5.
inline constexpr WPARAM MAKEWPARAM(unsigned lo, unsigned hi) {
    return WPARAM((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
inline constexpr LPARAM MAKELPARAM(unsigned lo, unsigned hi) {
    return LPARAM((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}

// A message as the pre-translation hooks see it.
struct MSG {
    // The widget that received the event, also when the hook being asked belongs to one of its
    // parents.
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Milliseconds on the clock that InitUserInterface starts, not the time of day.
    DWORD time;
    // Screen position for mouse messages, whereas lParam holds the position within the receiving
    // widget. Key messages leave it at 0, 0.
    POINT pt;
};

// Messages.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
// The idle pass sends this to the dialog in front with a rising count in lParam; a non-zero answer
// asks for another round.
constexpr UINT WM_KICKIDLE = 0x036A;
constexpr UINT WM_USER = 0x0400;
// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
// The dialog messages sit in the WM_USER range, so the same numbers may mean something else to a
// window that is not a dialog.
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr LRESULT DC_HASDEFID = 0x534B;
constexpr WPARAM MSGF_DIALOGBOX = 0;

// Mouse-key flags of mouse messages.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
// The flags add up: the left button held with Shift is 0x0001 | 0x0004, or 0x0005.
constexpr UINT MK_MBUTTON = 0x0010;

// Activation states.
constexpr UINT WA_INACTIVE = 0;
constexpr UINT WA_ACTIVE = 1;
// Both active states are non-zero, so code that only asks whether the window is active can compare
// with WA_INACTIVE.
constexpr UINT WA_CLICKACTIVE = 2;

// Virtual keys (letters and digits are their upper-case ASCII codes).
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
// The Alt key.
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_DELETE = 0x2E;
// The function keys follow on from here without gaps, so F5 is 0x70 + 4, or 0x74. VirtualKey
// depends on that.
constexpr UINT VK_F1 = 0x70;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO flags switch parts of the call off, so leaving this one out means that the given
// position is applied.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Includes the WS_BORDER bit. A window with only a border gives a non-zero result for style &
// WS_CAPTION, so compare the result with WS_CAPTION itself.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Dialog styles.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

// Static styles.
constexpr DWORD SS_LEFT = 0x00;
// Up to SS_ETCHEDFRAME these are numbers, not bits: SS_CENTER | SS_RIGHT is 3, which is SS_ICON.
// Give a control one of them and add the options above the mask.
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_OWNERDRAW = 0x0D;
constexpr DWORD SS_BITMAP = 0x0E;
constexpr DWORD SS_ETCHEDHORZ = 0x10;
constexpr DWORD SS_ETCHEDVERT = 0x11;
constexpr DWORD SS_ETCHEDFRAME = 0x12;
// Isolates the type before comparing. 0x010E & 0x1F is 0x0E, so that style is SS_BITMAP with
// SS_NOTIFY added.
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_CENTERIMAGE = 0x200;
constexpr DWORD SS_SUNKEN = 0x1000;

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

// Button styles.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_OWNERDRAW = 0xB;
// The button type is a number in the low four bits. 0x1009 & 0xF is 9, an automatic radio button,
// and the remaining 0x1000 is BS_PUSHLIKE. Testing for BS_DEFPUSHBUTTON with a plain & would also
// match BS_AUTOCHECKBOX, which is 3.
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr DWORD BS_LEFTTEXT = 0x20;
constexpr DWORD BS_BITMAP = 0x80;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_MULTILINE = 0x2000;
// Button check states.
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_INDETERMINATE = 2;
// From here on the values are bits added to a check state: checked with the focus is 1 | 8, or 9.
// Mask with 3 to get the check state alone.
constexpr UINT BST_PUSHED = 4;
constexpr UINT BST_FOCUS = 8;

// Combo box styles.
constexpr DWORD CBS_SIMPLE = 0x1;
constexpr DWORD CBS_DROPDOWN = 0x2;
// Equals CBS_SIMPLE | CBS_DROPDOWN, so the kind of combo box has to be compared as a two-bit
// number; a test for the CBS_DROPDOWN bit matches this style too.
constexpr DWORD CBS_DROPDOWNLIST = 0x3;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD CBS_AUTOHSCROLL = 0x40;
constexpr DWORD CBS_SORT = 0x100;
constexpr DWORD CBS_HASSTRINGS = 0x200;

// List box styles.
constexpr DWORD LBS_NOTIFY = 0x1;
constexpr DWORD LBS_SORT = 0x2;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD LBS_HASSTRINGS = 0x40;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;

// List-view styles.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
// Extended styles are numbered separately from the ordinary ones: this one has the value of
// LVS_REPORT and must not be mixed into the same word.
constexpr DWORD LVS_EX_GRIDLINES = 0x01;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;

// Tree-view styles.
constexpr DWORD TVS_HASBUTTONS = 0x01;
constexpr DWORD TVS_HASLINES = 0x02;
constexpr DWORD TVS_LINESATROOT = 0x04;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x10;
constexpr DWORD TVS_SHOWSELALWAYS = 0x20;

// Up-down styles.
constexpr DWORD UDS_WRAP = 0x01;
constexpr DWORD UDS_SETBUDDYINT = 0x02;
constexpr DWORD UDS_ALIGNRIGHT = 0x04;
constexpr DWORD UDS_ARROWKEYS = 0x20;
constexpr DWORD UDS_HORZ = 0x40;

// Command notification codes (WM_COMMAND).
constexpr UINT BN_CLICKED = 0;
// Command codes are unique only within one kind of control: 5 is also CBN_EDITCHANGE and
// LBN_KILLFOCUS. Find out which control sent the command before reading its code.
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;
constexpr UINT STN_CLICKED = 0;

// Notification codes (WM_NOTIFY).
constexpr UINT NM_CLICK = UINT(-2);
// Negative numbers converted to unsigned land at the top of the range, far from the small
// WM_COMMAND codes. Compare them as UINT, since a wider signed type would not match.
constexpr UINT NM_DBLCLK = UINT(-3);
constexpr UINT NM_RCLICK = UINT(-5);
constexpr UINT NM_SETFOCUS = UINT(-7);
constexpr UINT NM_KILLFOCUS = UINT(-8);
constexpr UINT LVN_ITEMCHANGING = UINT(-100);
constexpr UINT LVN_ITEMCHANGED = UINT(-101);
constexpr UINT LVN_DELETEITEM = UINT(-103);
constexpr UINT LVN_DELETEALLITEMS = UINT(-104);
constexpr UINT LVN_COLUMNCLICK = UINT(-108);
constexpr UINT TVN_SELCHANGING = UINT(-450);
constexpr UINT TVN_SELCHANGED = UINT(-451);
constexpr UINT TVN_ITEMEXPANDED = UINT(-455);
constexpr UINT UDN_DELTAPOS = UINT(-722);

// Header of every WM_NOTIFY notification.
struct NMHDR {
    // The larger notification records begin with this header, so a handler can read the code
    // through an NMHDR pointer and then cast to the record that the code implies.
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// List-view item states and masks.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVNI_ALL = 0x0000;
// The focused and selected filters have the same values as the LVIS_ states, but LVNI_ALL is zero
// and cannot be tested as a bit.
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;
constexpr UINT LVFI_PARAM = 0x0001;
constexpr UINT LVFI_STRING = 0x0002;
constexpr UINT LVFI_PARTIAL = 0x0008;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;

// A list-view notification.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    // Compare with uNewState to see what changed: old 0x1 and new 0x3 leave 0x2 in new & ~old, so
    // the item has just become selected.
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
using NMITEMACTIVATE = NMLISTVIEW;

// Search of a list-view item.
struct LVFINDINFO {
    // LVFI_ bits that tell whether psz or lParam is the thing to look for.
    UINT flags;
    const wchar_t* psz;
    LPARAM lParam;
};

// Tree-view items.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
// Equals TVE_COLLAPSE | TVE_EXPAND, so compare the codes for equality; a bit test for TVE_EXPAND
// would match a toggle as well.
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
// The selected item, unlike the codes above, which name a place relative to the tree or an item.
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVC_UNKNOWN = 0;
constexpr UINT TVC_BYMOUSE = 1;
constexpr UINT TVC_BYKEYBOARD = 2;
constexpr int TVSIL_NORMAL = 0;
extern const HTREEITEM TVI_ROOT;
// Like its neighbours, a marker for where to insert, not an item that can be read or changed.
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;
extern const HTREEITEM TVI_SORT;

// One tree-view item as notifications describe it.
struct TVITEM {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    int iImage;
    int iSelectedImage;
    LPARAM lParam;
};

// A tree-view notification.
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

// An up-down notification; a non-zero result refuses the change.
struct NMUPDOWN {
    NMHDR hdr;
    // The position before the change; iDelta is the step proposed, so 10 with -1 asks for 9.
    int iPos;
    int iDelta;
};

// Owner drawing.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x1;
// Actions tell why drawing is requested, the ODS_ states how the item should look. ODA_SELECT is
// 0x2 but ODS_SELECTED is 0x1, so the two sets cannot be exchanged.
constexpr UINT ODA_SELECT = 0x2;
constexpr UINT ODA_FOCUS = 0x4;
constexpr UINT ODS_SELECTED = 0x1;
constexpr UINT ODS_DISABLED = 0x4;
constexpr UINT ODS_FOCUS = 0x10;

// What an owner-drawn control asks its owner to draw.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// The size an owner-drawn control asks for.
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    // Width and height are for the owner to fill in; the fields before them identify the item.
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Colour requests of controls.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_STATIC = 6;

// Results of list and combo operations.
constexpr int LB_ERR = -1;
// Valid indexes start at 0, so check for this before using a result as an index.
constexpr int CB_ERR = -1;
