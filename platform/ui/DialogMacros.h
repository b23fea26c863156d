/*
 * Expresses each control shorthand as one KCONTROL line, so the same table can be read by passes
 * that define KCONTROL differently. A shorthand fixes the control kind and its usual styles and
 * ORs the caller's style on top, so a table line can add style bits but cannot take one away.
 * Controls without a text of their own pass three empty strings, which keeps the argument list the
 * same for every kind.
 */
#pragma once
// Shorthands of the template tables, in terms of KDIALOG, KCONTROL and KEND, which the includer
// defines (the template pass builds KvDlgItem lines, the text pass keyed texts). Each table file
// defines KV_DLG as its template id around its lines.

// Texts: German, English, French.
#define KLTEXT(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_STATIC, id, x, y, cx, cy, SS_LEFT | (style), 0, de, en, fr)
#define KRTEXT(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_STATIC, id, x, y, cx, cy, SS_RIGHT | (style), 0, de, en, fr)
#define KCTEXT(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_STATIC, id, x, y, cx, cy, SS_CENTER | (style), 0, de, en, fr)
// The picture is chosen by its resource id and carries no text, so it is the same in all three
// languages.
#define KPICTURE(id, image, x, y, cx, cy, style)                                                   \
    KCONTROL(KC_STATIC, id, x, y, cx, cy, SS_BITMAP | (style), image, L"", L"", L"")
// The style goes through as given, so the table line alone decides the look. With style 0 it would
// be an empty left-aligned text, because SS_LEFT is 0.
#define KFRAME(id, x, y, cx, cy, style)                                                            \
    KCONTROL(KC_STATIC, id, x, y, cx, cy, style, 0, L"", L"", L"")
#define KEDIT(id, x, y, cx, cy, style)                                                             \
    KCONTROL(KC_EDIT, id, x, y, cx, cy, WS_TABSTOP | WS_BORDER | (style), 0, L"", L"", L"")
// The button type is a number in the low bits, not a set of flags. BS_PUSHBUTTON is 0, so a type
// passed in style takes over: 0 | BS_AUTOCHECKBOX (3) gives a check box.
#define KPUSH(id, x, y, cx, cy, style, de, en, fr)                                                 \
    KCONTROL(KC_BUTTON, id, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP | (style), 0, de, en, fr)
#define KDEFPUSH(id, x, y, cx, cy, style, de, en, fr)                                              \
    KCONTROL(KC_BUTTON, id, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP | (style), 0, de, en, fr)
#define KCHECK(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_BUTTON, id, x, y, cx, cy, BS_AUTOCHECKBOX | WS_TABSTOP | (style), 0, de, en, fr)
// WS_GROUP is not included; where a set of radio buttons begins is up to the style argument.
#define KRADIO(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_BUTTON, id, x, y, cx, cy, BS_AUTORADIOBUTTON | WS_TABSTOP | (style), 0, de, en, fr)
// No WS_TABSTOP, since a group box only frames other controls and takes no input.
#define KGROUP(id, x, y, cx, cy, style, de, en, fr)                                                \
    KCONTROL(KC_BUTTON, id, x, y, cx, cy, BS_GROUPBOX | (style), 0, de, en, fr)
#define KCOMBO(id, x, y, cx, cy, style)                                                            \
    KCONTROL(KC_COMBOBOX, id, x, y, cx, cy, WS_TABSTOP | (style), 0, L"", L"", L"")
#define KLISTBOX(id, x, y, cx, cy, style)                                                          \
    KCONTROL(KC_LISTBOX, id, x, y, cx, cy, WS_TABSTOP | WS_BORDER | (style), 0, L"", L"", L"")
#define KLISTVIEW(id, x, y, cx, cy, style)                                                         \
    KCONTROL(KC_LISTVIEW, id, x, y, cx, cy, LVS_REPORT | WS_TABSTOP | WS_BORDER | (style), 0, L"", \
             L"", L"")
#define KTREE(id, x, y, cx, cy, style)                                                             \
    KCONTROL(KC_TREEVIEW, id, x, y, cx, cy, WS_TABSTOP | WS_BORDER | (style), 0, L"", L"", L"")
// No WS_TABSTOP or border is added here, unlike KEDIT; the style argument is the whole style.
#define KSPIN(id, x, y, cx, cy, style)                                                             \
    KCONTROL(KC_UPDOWN, id, x, y, cx, cy, style, 0, L"", L"", L"")
