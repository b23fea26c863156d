// A dialog with every kind of control the window layer offers, for a look at the whole set.
#include "Screens.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// clang-format off
#define KV_DLG 9701
// The number in KV_DLG, 9701, is the one GalleryDialog hands to its base and the script waits for,
// so all three places change together. WS_GROUP on 1010 opens the radio group and WS_GROUP on 1020
// closes it, which keeps 1010 to 1012 exclusive among themselves. The spin control 1004 is given
// style 0, without a buddy setting, so its arrows reach the number in 1003 through the dialog's
// own handler. The KC_END entry closes the table and has to stay last.
const KvDlgItem kTemplates[] = {
    KDIALOG(330, 214, KDS_MODAL, L"MS Sans Serif", 8, L"Alle Steuerelemente", L"", L"")
    KGROUP(-1, 7, 5, 150, 92, 0, L"Eingaben", L"", L"")
    KLTEXT(-2, 15, 20, 52, 10, 0, L"Bezeichnung:", L"", L"")
    KEDIT(1001, 70, 18, 80, 13, ES_AUTOHSCROLL)
    KLTEXT(-3, 15, 36, 52, 10, 0, L"Nur lesen:", L"", L"")
    KEDIT(1002, 70, 34, 80, 13, ES_READONLY | ES_AUTOHSCROLL)
    KLTEXT(-4, 15, 52, 52, 10, 0, L"Anzahl:", L"", L"")
    KEDIT(1003, 70, 50, 68, 13, ES_RIGHT)
    KSPIN(1004, 138, 50, 12, 13, 0)
    KCHECK(1005, 15, 68, 130, 10, 0, L"Mit Eigengewicht", L"", L"")
    KCHECK(1007, 15, 81, 130, 10, WS_DISABLED, L"Gesperrt (deaktiviert)", L"", L"")
    KGROUP(-5, 7, 101, 150, 50, 0, L"Lastfall", L"", L"")
    KRADIO(1010, 15, 113, 130, 10, WS_GROUP, L"Winddruck", L"", L"")
    KRADIO(1011, 15, 125, 130, 10, 0, L"Windsog", L"", L"")
    KRADIO(1012, 15, 137, 130, 10, 0, L"Horizontale Verkehrslast", L"", L"")
    KLTEXT(-6, 7, 160, 36, 10, 0, L"Serie:", L"", L"")
    KCOMBO(1020, 45, 158, 112, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP)
    KLTEXT(-7, 7, 177, 36, 10, 0, L"Werkstoff:", L"", L"")
    KCOMBO(1021, 45, 175, 112, 80, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL)
    KLISTBOX(1030, 165, 7, 100, 60, LBS_NOTIFY | WS_VSCROLL)
    KPICTURE(1031, 184, 275, 7, 48, 44, SS_SUNKEN | SS_CENTERIMAGE)
    KCTEXT(-8, 275, 54, 48, 10, 0, L"Bild", L"", L"")
    KLISTVIEW(1040, 165, 72, 158, 60, LVS_SINGLESEL | LVS_SHOWSELALWAYS)
    KTREE(1050, 165, 137, 158, 48, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS)
    KFRAME(-9, 7, 190, 316, 2, SS_ETCHEDHORZ)
    KPUSH(1060, 7, 195, 50, 14, 0, L"Hilfe", L"", L"")
    KDEFPUSH(1, 217, 195, 50, 14, WS_GROUP, L"OK", L"", L"")
    KPUSH(2, 273, 195, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    // Runs while the program's static objects are built, so the template is known before the first
    // test body opens the dialog.
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

class GalleryDialog : public CDialog {
public:
    // The handler is mapped in the constructor, before a window exists; it looks up its controls
    // by id when the notification arrives.
    GalleryDialog() : CDialog(9701) {
        MapNotify(UDN_DELTAPOS, 1004, [this](NMHDR* hdr, LRESULT* result) {
            auto* ud = reinterpret_cast<NMUPDOWN*>(hdr);
            // The sum is formed as a signed int because iDelta is negative for one of the two
            // directions: 3 with a delta of 1 gives 4, and 1 with a delta of -1 gives 0, which the
            // next line lifts back to 1.
            int n = int(GetDlgItemInt(1003)) + ud->iDelta;
            SetDlgItemInt(1003, UINT(n < 1 ? 1 : n));
            *result = 0;
        });
    }

    // Fills the controls once their windows exist, so the base call comes first. Returning TRUE
    // leaves the focus to the dialog manager, which puts it on the first field, 1001; the test
    // checks for that.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(1001, L"Pfosten Achse 4");
        SetDlgItemText(1002, L"Aluminium EN AW-6060 T66");
        SetDlgItemInt(1003, 3);
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1004))) {
            spin->SetRange(1, 10);
            spin->SetPos(3);
        }
        CheckDlgButton(1005, BST_CHECKED);
        // Checks 1010 and clears the rest of the range 1010 to 1012, so the group starts with
        // exactly one choice.
        CheckRadioButton(1010, 1012, 1010);
        auto* series = static_cast<CComboBox*>(GetDlgItem(1020));
        for (const wchar_t* s : {L"FW 50+", L"FW 60+", L"Dachsystem 56", L"Stahl Rohr"})
            series->AddString(s);
        // Indexes count from 0 and the template line asks for no sorting, so 1 is the second
        // string added, "FW 60+".
        series->SetCurSel(1);
        auto* material = static_cast<CComboBox*>(GetDlgItem(1021));
        for (const wchar_t* s : {L"Aluminium", L"Stahl S235", L"Edelstahl 1.4301"})
            material->AddString(s);
        material->SetCurSel(0);
        auto* list = static_cast<CListBox*>(GetDlgItem(1030));
        for (const wchar_t* s : {L"Pfosten", L"Riegel", L"Sparren", L"Glaslast", L"Lamelle",
                                 L"Brandschutztür", L"Wärmedehnung"})
            list->AddString(s);
        list->SetCurSel(1);
        auto* report = static_cast<CListCtrl*>(GetDlgItem(1040));
        report->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        // The columns come before the rows, because the texts of subitems 1 and 2 need columns to
        // stand in. Column 0 shows the item's own text, given to InsertItem.
        report->InsertColumn(0, L"Position", LVCFMT_LEFT, 90);
        report->InsertColumn(1, L"Nummer", LVCFMT_LEFT, 60);
        report->InsertColumn(2, L"Datum", LVCFMT_LEFT, 80);
        const wchar_t* rows[][3] = {{L"Pfosten EG", L"1.01", L"12.03.2026"},
                                    {L"Riegel OG", L"1.02", L"13.03.2026"},
                                    {L"Dachsparren", L"2.01", L"14.03.2026"}};
        for (int i = 0; i < 3; ++i) {
            report->InsertItem(i, rows[i][0]);
            report->SetItemText(i, 1, rows[i][1]);
            report->SetItemText(i, 2, rows[i][2]);
        }
        // The second argument holds the new state and the third the mask of bits to change; a bit
        // missing from the mask would be left as it was.
        report->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(1050));
        // The returned handle is kept so that later items can be hung below it; an item inserted
        // without a parent stands at the root.
        HTREEITEM facade = tree->InsertItem(L"Fassade");
        tree->InsertItem(L"Pfosten", facade);
        HTREEITEM transom = tree->InsertItem(L"Riegel", facade);
        HTREEITEM roof = tree->InsertItem(L"Dach");
        tree->InsertItem(L"Sparren", roof);
        // Expanding follows the inserting of the children, as an item without children has nothing
        // to expand. "Riegel" is then visible when it is selected.
        tree->Expand(facade, TVE_EXPAND);
        tree->SelectItem(transom);
        return TRUE;
    }
};

} // namespace

// Takes one dialog through three states, fresh, used and disabled, with a screenshot of each. The
// expected values in the first check are those set by OnInitDialog.
TEST(ControlGallery, EveryKindOfControlShowsAndWorks) {
    GalleryDialog dialog;
    ScriptedUser user;
    user.In(9701)
        .Screenshot(uictl::ShotPath("gallery"))
        .Check([](DialogView& v) {
            EXPECT_EQ(v.FocusId(), 1001);
            EXPECT_TRUE(v.ReadOnly(1002));
            EXPECT_FALSE(v.Enabled(1007));
            EXPECT_EQ(v.Selection(1020), 1);
            EXPECT_EQ(v.Count(1030), 7);
            // The cell is given as row, then column, both from 0: row 2 is "Dachsparren" and
            // column 1 its number.
            EXPECT_EQ(v.Cell(1040, 2, 1), CString(L"2.01"));
            EXPECT_EQ(v.TreeSelection(1050), CString(L"Riegel"));
        })
        .Click(1011)
        .Spin(1004, true)
        .Type(1021, L"Titanzink")
        .Type(1002, L"not taken")
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1011));
            // Nobody cleared 1010 by hand; clicking 1011 did it, as both belong to one radio
            // group.
            EXPECT_FALSE(v.Checked(1010));
            // OnInitDialog wrote 3 and the one spin step upwards added 1 through the UDN_DELTAPOS
            // handler.
            EXPECT_EQ(v.Text(1003), CString(L"4"));
            EXPECT_EQ(v.Text(1021), CString(L"Titanzink"));
            // The script did type into 1002, but the field is ES_READONLY and keeps its first
            // text.
            EXPECT_EQ(v.Text(1002), CString(L"Aluminium EN AW-6060 T66"));
        })
        .Screenshot(uictl::ShotPath("gallery_used"))
        .Do([&] {
            // This step runs while DoModal is still active, so the controls have windows to
            // disable. The OK button, id 1, is not in the list, because the closing Enter needs
            // it.
            for (int id : {1001, 1003, 1004, 1011, 1021, 1030, 1040, 1050, 1060})
                dialog.GetDlgItem(id)->EnableWindow(FALSE);
        })
        .Screenshot(uictl::ShotPath("gallery_disabled"))
        .PressEnter();
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
}
