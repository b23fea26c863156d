// Filling report lists and combo boxes in one step gives what filling them line by line gives.
#include "platform/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// clang-format off
#define KV_DLG 9051
// The two lists are alike, so one can be filled row by row and the other in bulk. The three combo
// boxes differ in kind: 1200 is a plain drop-down list, 1201 sorts its lines and 1202 is editable.
// The combo test builds its reference box by these ids, so a changed style here must be changed
// there too.
const KvDlgItem kTemplates[] = {
    KDIALOG(300, 200, KDS_MODAL, L"MS Sans Serif", 8, L"Listen", L"", L"")
    KLISTVIEW(1100, 5, 5, 200, 80, 0)
    KLISTVIEW(1101, 5, 90, 200, 80, 0)
    KCOMBO(1200, 210, 5, 80, 80, CBS_DROPDOWNLIST | WS_VSCROLL)
    KCOMBO(1201, 210, 25, 80, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL)
    KCOMBO(1202, 210, 45, 80, 80, CBS_DROPDOWN | WS_VSCROLL)
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    // Runs while the static objects are initialised, so the template is known before a test
    // creates dialog 9051.
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

// Records the state changes its lists report: "list row old>new data".
class ListsPage : public CDialog {
public:
    ListsPage() : CDialog(9051) {
        // The handlers run long after this loop, so each captures its id by value.
        for (UINT id : {1100u, 1101u})
            MapNotify(LVN_ITEMCHANGED, id, [this, id](NMHDR* hdr, LRESULT*) {
                // NMHDR is the first member of NMLISTVIEW, which lets the handler get from the
                // header to the row details. For example, "1101 1 0>2 2" says that in list 1101
                // row 1 went from no state to LVIS_SELECTED (2), and that the row's data is 2.
                auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
                changes.push_back(std::to_string(id) + " " + std::to_string(nm->iItem) + " " +
                                  std::to_string(nm->uOldState) + ">" +
                                  std::to_string(nm->uNewState) + " " + std::to_string(nm->lParam));
            });
        for (UINT id : {1200u, 1201u, 1202u})
            MapControl(CBN_SELCHANGE, id,
                       [this, id] { changes.push_back("select " + std::to_string(id)); });
    }
    // The cast is unchecked and the result is dereferenced, so the window must exist and the id
    // must be that of a list; Combo has the same rule for combo boxes.
    CListCtrl& List(int id) { return *static_cast<CListCtrl*>(GetDlgItem(id)); }
    CComboBox& Combo(int id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
    std::vector<std::string> changes;
};

// Opens the page without a modal loop, so tests using it must pump messages themselves before they
// look at the recorded changes.
struct Open {
    Open() {
        InitUserInterface();
        page.Create(9051);
        page.ShowWindow(SW_SHOW);
        for (int id : {1100, 1101}) {
            page.List(id).InsertColumn(0, L"Nr", LVCFMT_LEFT, 40);
            page.List(id).InsertColumn(1, L"Ort", LVCFMT_LEFT, 80);
            page.List(id).InsertColumn(2, L"Zone", LVCFMT_RIGHT, 40);
        }
        // Handles what creating and showing the page has posted, so that it does not mix with the
        // reports a test waits for.
        PumpWaitingMessages();
    }
    ~Open() { page.DestroyWindow(); }
    ListsPage page;
};

// Flattens each row into one string, with a bar after each cell and the row data last. An empty
// cell leaves two bars side by side: "20095|||12" is a row with one text and data 12.
std::vector<std::wstring> Rows(CListCtrl& list) {
    std::vector<std::wstring> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        std::wstring row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row += list.GetItemText(r, c).str() + L"|";
        rows.push_back(row + std::to_wstring(list.GetItemData(r)));
    }
    return rows;
}

TEST(BulkFill, ListRowsMatchRowByRowFillingWhereverTheyGo) {
    Open o;
    CListCtrl& single = o.page.List(1100);
    CListCtrl& bulk = o.page.List(1101);
    // Texts left out stay empty, texts past the last column are dropped.
    const std::vector<ListCtrlRow> first = {{{L"10115", L"Berlin", L"2"}, 11, -1},
                                            {{L"20095"}, 12, -1},
                                            {{L"80331", L"München", L"1", L"extra"}, 13, -1}};
    const std::vector<ListCtrlRow> middle = {{{L"50667", L"Köln", L"2"}, 21, -1},
                                             {{L"01067", L"Dresden", L"1"}, 22, -1}};
    // A negative position appends, with the row count read again for each row; otherwise row i
    // goes to at + i, which keeps the batch in order. Each row needs at least one text, because
    // texts[0] is read without a check.
    auto oneByOne = [&](int at, const std::vector<ListCtrlRow>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r =
                single.InsertItem(at < 0 ? single.GetItemCount() : at + int(i), rows[i].texts[0]);
            for (size_t c = 1; c < rows[i].texts.size(); ++c)
                single.SetItemText(r, int(c), rows[i].texts[c]);
            single.SetItemData(r, rows[i].data);
        }
    };
    oneByOne(-1, first);
    // Position 1 puts the two middle rows between 10115 and 20095, giving the order 10115, 50667,
    // 01067, 20095, 80331.
    oneByOne(1, middle);
    // InsertItems returns the index of the first new row, here 0 although -1 was passed to append.
    EXPECT_EQ(bulk.InsertItems(-1, first), 0);
    EXPECT_EQ(bulk.InsertItems(1, middle), 1);
    // An empty batch adds nothing, and the position 7 past the end comes back as 5, the row count.
    EXPECT_EQ(bulk.InsertItems(7, {}), 5);
    const std::vector<std::wstring> want = {L"10115|Berlin|2|11", L"50667|Köln|2|21",
                                            L"01067|Dresden|1|22", L"20095|||12",
                                            L"80331|München|1|13"};
    EXPECT_EQ(Rows(single), want);
    EXPECT_EQ(Rows(bulk), want);
    LVFINDINFO find{};
    // Searches by row data instead of text; 22 belongs to Dresden, which ended up at index 2.
    find.flags = LVFI_PARAM;
    find.lParam = 22;
    EXPECT_EQ(bulk.FindItem(&find), 2);
    // Reports may still be waiting in the queue, so pump before checking that there are none.
    PumpWaitingMessages();
    EXPECT_TRUE(o.page.changes.empty());
}

TEST(BulkFill, ASelectionMovesWithItsRowSilentlyAndLaterChangesReportTheRightRow) {
    Open o;
    CListCtrl& list = o.page.List(1101);
    list.InsertItems(0, {{{L"a"}, 1, -1}, {{L"b"}, 2, -1}, {{L"c"}, 3, -1}});
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    PumpWaitingMessages();
    ASSERT_EQ(o.page.changes, std::vector<std::string>{"1101 1 0>2 2"});
    o.page.changes.clear();

    // Rows put in front push the selected one down without a report.
    list.InsertItems(0, {{{L"x"}, 8, -1}, {{L"y"}, 9, -1}});
    PumpWaitingMessages();
    EXPECT_TRUE(o.page.changes.empty());
    // Two rows in front move the selected row from 1 to 3. The search starts at -1 so that row 0
    // is included.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetItemData(3), 2u);

    // Moving the selection reports the loss at the row's new place, then the gain.
    list.SetItemState(3, 0, LVIS_SELECTED);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    PumpWaitingMessages();
    // Data 2 is row b, now at index 3, and data 8 is row x at index 0; a report carrying the old
    // index would read 1.
    EXPECT_EQ(o.page.changes, (std::vector<std::string>{"1101 3 2>0 2", "1101 0 0>2 8"}));

    // Emptied and refilled, nothing is selected and nothing is reported.
    o.page.changes.clear();
    // Row 0 is still selected at this point, so a selection surviving the deletion would show up
    // on the new row 0.
    list.DeleteAllItems();
    list.InsertItems(0, {{{L"p"}, 4, -1}, {{L"q"}, 5, -1}});
    PumpWaitingMessages();
    EXPECT_TRUE(o.page.changes.empty());
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

// Filled at its start; the user then clicks rows of the filled list.
class FilledPage : public ListsPage {
public:
    BOOL OnInitDialog() override {
        ListsPage::OnInitDialog();
        CListCtrl& list = List(1101);
        // The columns must come before the rows, because texts past the last column are dropped.
        list.InsertColumn(0, L"Nr", LVCFMT_LEFT, 50);
        list.InsertColumn(1, L"Zone", LVCFMT_RIGHT, 40);
        list.InsertItems(0, {{{L"10115", L"2"}, 101, -1},
                             {{L"20095", L"3"}, 102, -1},
                             {{L"80331", L"1"}, 103, -1}});
        return TRUE;
    }
};

TEST(BulkFill, WhatTheUserSeesAndClicksFollowsLaterChanges) {
    FilledPage page;
    kvtest::ScriptedUser user;
    // Steps are only queued here and run inside DoModal. Choosing a row as the user sets focus and
    // selection together, so the reports at the end show state 3 (LVIS_FOCUSED 1 plus
    // LVIS_SELECTED 2), not the 2 that SetItemState gives.
    user.Choose(1101, 1)
        .Check([&](kvtest::DialogView& view) {
            EXPECT_EQ(view.Selection(1101), 1);
            EXPECT_EQ(view.Cell(1101, 1, 1).str(), L"3");
            // A text changed later and a column put in front show in the list.
            CListCtrl& list = page.List(1101);
            list.SetItemText(2, 1, L"2a");
            // The new first column shifts the existing texts one to the right: "2a", set at column
            // 1 of row 2, is read at column 2 in the next check. Rows without a text for the new
            // column show an empty cell.
            list.InsertColumn(0, L"Ort", LVCFMT_LEFT, 80);
            list.SetItemText(0, 0, L"Berlin");
        })
        .Check([&](kvtest::DialogView& view) {
            EXPECT_EQ(view.Cell(1101, 0, 0).str(), L"Berlin");
            EXPECT_EQ(view.Cell(1101, 0, 1).str(), L"10115");
            EXPECT_EQ(view.Cell(1101, 2, 2).str(), L"2a");
            EXPECT_EQ(view.Cell(1101, 1, 0).str(), L"");
            EXPECT_EQ(page.List(1101).GetItemData(1), 102u);
        })
        .Choose(1101, 2)
        .Check([&](kvtest::DialogView& view) { EXPECT_EQ(view.Selection(1101), 2); })
        .Screenshot(::testing::TempDir() + "bulk_fill.png")
        .PressEscape();
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
    // The list reports after a click is handled; by the end of the run every report is in.
    EXPECT_EQ(page.changes,
              (std::vector<std::string>{"1101 1 0>3 102", "1101 1 3>0 102", "1101 2 0>3 103"}));
}

TEST(BulkFill, ComboLinesMatchAddStringAndKeepTheSelection) {
    Open o;
    // selected is an index into the box after the before lines are in, or -1 for none. In the
    // sorted box it counts in sorted order, so 0 means Apfel although Birne was added first.
    struct Case {
        int id;
        std::vector<const wchar_t*> before;
        int selected;
        std::vector<const wchar_t*> added;
    };
    const Case cases[] = {
        {1200, {}, -1, {L"G-2", L"G-1", L"G-3"}}, // empty list stays unselected
        {1200, {L"A", L"B"}, 1, {L"D", L"C"}},    // selection kept
        {1201, {L"Birne", L"Apfel"}, 0, {L"Dattel", L"Banane", L"apfel"}}, // sorted
        {1202, {}, -1, {L"eins", L"zwei"}},                                // editable
        {1200, {L"A"}, 0, {}},                                             // nothing added
        // Letters past the 16-bit range and an empty line come back as they went in.
        {1200, {}, -1, {L"Maß", L"\U0001D11E Schlüssel", L""}},
    };
    for (const Case& c : cases) {
        CComboBox& combo = o.page.Combo(c.id);
        // The same lines added line by line to a box of the same kind.
        CComboBox reference;
        RECT r{0, 0, 80, 80};
        DWORD style = WS_CHILD | WS_VSCROLL |
                      (c.id == 1202 ? DWORD(CBS_DROPDOWN) : DWORD(CBS_DROPDOWNLIST)) |
                      (c.id == 1201 ? DWORD(CBS_SORT) : 0);
        ASSERT_TRUE(reference.Create(style, r, &o.page, 1300));
        for (CComboBox* box : {&combo, &reference}) {
            // Several cases share box 1200 on the same open page, so the lines of the previous
            // case must go first.
            box->ResetContent();
            for (const wchar_t* t : c.before)
                box->AddString(t);
            box->SetCurSel(c.selected);
        }
        // Remembers the text as well as comparing the index later, since new lines in a sorted box
        // can move the selected one.
        CString wasSelected;
        combo.GetLBText(combo.GetCurSel(), wasSelected);
        for (const wchar_t* t : c.added)
            reference.AddString(t);
        // AddStrings returns the line count after adding: 2 + 2 = 4 for the second case, and 1
        // when nothing is added to one line.
        EXPECT_EQ(combo.AddStrings(c.added), int(c.before.size() + c.added.size()));
        ASSERT_EQ(combo.GetCount(), reference.GetCount());
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString a, b;
            combo.GetLBText(i, a);
            reference.GetLBText(i, b);
            EXPECT_EQ(a.str(), b.str()) << c.id << " line " << i;
            if (c.id != 1201 && size_t(i) >= c.before.size()) {
                EXPECT_EQ(a.str(), c.added[size_t(i) - c.before.size()]);
            }
            EXPECT_EQ(combo.GetItemData(i), 0u);
        }
        EXPECT_EQ(combo.GetCurSel(), reference.GetCurSel()) << c.id;
        CString nowSelected;
        combo.GetLBText(combo.GetCurSel(), nowSelected);
        EXPECT_EQ(nowSelected.str(), wasSelected.str()) << c.id;
        // Each pass creates a new reference with id 1300 on the same page, so the old window goes
        // first.
        reference.DestroyWindow();
    }
    PumpWaitingMessages();
    // Setting the selection from code and adding lines must not look like a choice by the user, so
    // no "select" entry may appear.
    EXPECT_TRUE(o.page.changes.empty());
}

} // namespace
