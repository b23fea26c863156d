/*
 * Collects rectangles one at a time in four fields and keeps them in four parallel arrays, where
 * one index means the same area in all of them. Step carries the work: it reads the fields, stores
 * or appends the area on show and moves the index; the spin control, leaving the Ex field and
 * "Weiter" all go through it. m_nCount is the number of stored areas, m_nAnzahl the number wanted.
 * m_nIndex may equal m_nCount, which means a new area not stored yet, but never passes it.
 * OnWeiter finally hands the arrays to the result page.
 */
#include "modules/statprofile/StatProfile.h"

#include "core/DoubleArray.h"
#include "core/Helpers.h"
#include "modules/statprofile/Ergebnisse_4.h"
#include "modules/statprofile/Tabelle.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/StatischeWertePosition.h"

#include <algorithm>
#include <cwchar>

namespace {
constexpr UINT IDD_STAT_PROFILE = 137;
constexpr int IDC_H = 1035;
constexpr int IDC_B = 1005;
constexpr int IDC_EY = 1006;
constexpr int IDC_EX = 1007;
constexpr int IDC_ANZAHL = 1097;
constexpr int IDC_TITEL = 1052;
constexpr int IDC_SPIN = 1034;

constexpr unsigned IDS_FLAECHE_1 = 33549;
constexpr unsigned IDS_FLAECHE_N = 33550;
constexpr unsigned IDS_FLAECHE = 33551;
constexpr unsigned IDS_HOEHE = 33537;
constexpr unsigned IDS_BREITE = 33538;

CStatischeWertePosition* Current() {
    return dynamic_cast<CStatischeWertePosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

template <class T> void Assign(T& target, const T& value, bool& modified) {
    if (target != value) {
        target = value;
        modified = true;
    }
}

// Compares with the tolerance of IsZero, so that a tiny rounding difference does not mark the
// position as modified.
void AssignDouble(double& target, double value, bool& modified) {
    if (!IsZero(target - value)) {
        target = value;
        modified = true;
    }
}

void AssignArray(std::vector<double>& target, const std::vector<double>& value, bool& modified) {
    if (target != value) {
        CopyDoubleArray(target, value);
        modified = true;
    }
}
} // namespace

CStatProfile::CStatProfile(CErgebnisse_4* result, CWnd* parent)
    : CEavDialog(IDD_STAT_PROFILE, parent), m_pResult(result),
      m_strTitel(LoadResString(IDS_FLAECHE_1)) {
    MapNotify(UDN_DELTAPOS, IDC_SPIN,
              [this](NMHDR* hdr, LRESULT* result) { OnDeltaPosSpin(hdr, result); });
    MapControl(EN_KILLFOCUS, IDC_EX, [this] { OnKillFocusEx(); });
    MapControl(EN_KILLFOCUS, IDC_ANZAHL, [this] { OnKillFocusAnzahl(); });
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
}

void CStatProfile::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Double(dx, IDC_H, m_dH);
    DDX_Double(dx, IDC_B, m_dB);
    DDX_Double(dx, IDC_EY, m_dEy);
    DDX_Double(dx, IDC_EX, m_dEx);
    DDX_Long(dx, IDC_ANZAHL, m_nAnzahl);
    // A failed range check makes UpdateData(TRUE) return false, and Step then leaves the arrays
    // and the index alone.
    DDV_MinMaxLong(dx, m_nAnzahl, 1, kMaxFlaechen);
    // The title follows the index, counted from 1 for the user: m_nIndex 0 shows area 1. It is
    // built only on the way to the screen and replaces the title loaded from the position.
    if (!dx->m_bSaveAndValidate)
        m_strTitel = FormatWide(LoadResString(IDS_FLAECHE_N).c_str(), m_nIndex + 1);
    DDX_String(dx, IDC_TITEL, m_strTitel);
}

void CStatProfile::LoadFromPosition() {
    const CStatischeWertePosition* p = Current();
    if (!p)
        return;
    m_dB = p->m_dB;
    m_dEx = p->m_dEx;
    m_dEy = p->m_dEy;
    m_dH = p->m_dH;
    m_strTitel = p->m_strTitel;
    CopyDoubleArray(m_arrB, p->m_arrB);
    CopyDoubleArray(m_arrH, p->m_arrH);
    CopyDoubleArray(m_arrEx, p->m_arrEx);
    CopyDoubleArray(m_arrEy, p->m_arrEy);
    // Only areas present in all four arrays count; the index stays on a stored area or on the
    // one behind them.
    const int stored = int(std::min(
        {m_arrB.size(), m_arrH.size(), m_arrEx.size(), m_arrEy.size(), size_t(kMaxFlaechen)}));
    m_nCount = std::clamp(p->m_nAnzahlFlaechen, 0, stored);
    // With 3 stored areas and a saved index of 7 the index becomes 3, the empty area behind them,
    // and m_nAnzahl below becomes 4. With all 20 stored it stops at 19, the last area.
    m_nIndex = std::clamp(p->m_nAktuelleFlaeche, 0, std::min(m_nCount, kMaxFlaechen - 1));
    // The number of areas is not kept in the position: show what the stored areas need.
    m_nAnzahl = std::clamp(std::max(m_nCount, m_nIndex + 1), 1, kMaxFlaechen);
    // Equal to m_nAnzahl, so that merely leaving the count field after loading does not clear the
    // areas.
    m_nAnzahlBefore = m_nAnzahl;
}

void CStatProfile::StoreToPosition() {
    CStatischeWertePosition* p = Current();
    if (!p)
        return;
    bool modified = false;
    AssignDouble(p->m_dB, m_dB, modified);
    AssignDouble(p->m_dEx, m_dEx, modified);
    AssignDouble(p->m_dEy, m_dEy, modified);
    AssignDouble(p->m_dH, m_dH, modified);
    Assign(p->m_strTitel, m_strTitel, modified);
    Assign(p->m_nAktuelleFlaeche, m_nIndex, modified);
    Assign(p->m_nAnzahlFlaechen, m_nCount, modified);
    AssignArray(p->m_arrB, m_arrB, modified);
    AssignArray(p->m_arrH, m_arrH, modified);
    AssignArray(p->m_arrEx, m_arrEx, modified);
    AssignArray(p->m_arrEy, m_arrEy, modified);
    if (modified)
        p->m_bModified = true;
}

void CStatProfile::SaveArea(int i) {
    if (i < 0 || i >= m_nCount)
        return;
    m_arrH[size_t(i)] = m_dH;
    m_arrB[size_t(i)] = m_dB;
    m_arrEx[size_t(i)] = m_dEx;
    m_arrEy[size_t(i)] = m_dEy;
}

// Leaves m_nCount alone: the caller must raise it when this returns true, or the next call cuts
// the new area off again in the resize.
bool CStatProfile::AppendArea() {
    if (m_dH == 0.0 && m_dB == 0.0 && m_dEx == 0.0 && m_dEy == 0.0)
        return false;
    if (m_nCount >= kMaxFlaechen)
        return false;
    // The arrays hold exactly the stored areas.
    for (std::vector<double>* a : {&m_arrH, &m_arrB, &m_arrEx, &m_arrEy})
        a->resize(size_t(m_nCount));
    m_arrH.push_back(m_dH);
    m_arrB.push_back(m_dB);
    m_arrEx.push_back(m_dEx);
    m_arrEy.push_back(m_dEy);
    return true;
}

void CStatProfile::LoadArea(int i) {
    if (i < 0 || i >= m_nCount) {
        ClearFields();
        return;
    }
    m_dH = m_arrH[size_t(i)];
    m_dB = m_arrB[size_t(i)];
    m_dEx = m_arrEx[size_t(i)];
    m_dEy = m_arrEy[size_t(i)];
}

void CStatProfile::ClearFields() {
    m_dH = m_dB = m_dEx = m_dEy = 0.0;
}

// Reads the fields first, so a rejected number changes neither the index nor the arrays.
bool CStatProfile::Step(bool next) {
    if (!UpdateData(TRUE))
        return false;
    if (!next && m_nIndex == 0)
        return true;
    // On the last wanted area the step forward only stores: with m_nAnzahl 3 and m_nIndex 2 the
    // index stays at 2. A first call appends the area, which makes it a stored one, so a second
    // call overwrites it instead of adding it again.
    if (next && m_nIndex >= m_nAnzahl - 1) {
        if (m_nIndex < m_nCount)
            SaveArea(m_nIndex);
        else if (AppendArea())
            ++m_nCount;
        return true;
    }
    if (m_nIndex < m_nCount) {
        SaveArea(m_nIndex);
        m_nIndex += next ? 1 : -1;
        LoadArea(m_nIndex);
    } else if (next) {
        // A blank new area is not left forwards; the index would otherwise run past m_nCount.
        if (AppendArea()) {
            ++m_nCount;
            ++m_nIndex;
            ClearFields();
        }
    } else {
        // What was typed into the new area is kept as a stored area, shown again on the way
        // forward.
        if (AppendArea())
            ++m_nCount;
        // Reached only with m_nIndex above 0, so the index stays valid and points at a stored
        // area.
        --m_nIndex;
        LoadArea(m_nIndex);
    }
    UpdateData(FALSE);
    return true;
}

void CStatProfile::OnDeltaPosSpin(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const auto* ud = reinterpret_cast<NMUPDOWN*>(hdr);
    if (ud->iDelta == 0)
        return;
    Step(ud->iDelta < 0);
}

// Lets areas be typed one after another: leaving Ex towards "Weiter" stores the area, moves on and
// returns to H. Focus going anywhere else is ignored.
void CStatProfile::OnKillFocusEx() {
    if (!IsWindowVisible())
        return;
    CWnd* focus = GetFocus();
    if (!focus || focus->GetDlgCtrlID() != IDC_WEITER || GetDlgItem(IDC_WEITER) != focus)
        return;
    if (!Step(true))
        return;
    // The H field of the next area, its text selected.
    GotoDlgCtrl(GetDlgItem(IDC_H));
}

void CStatProfile::OnKillFocusAnzahl() {
    if (!IsWindowVisible())
        return;
    // Read quietly: a number out of range is refused by the next step or "Weiter", not by a
    // message from here that would take the focus back and forth.
    CString text;
    GetDlgItemText(IDC_ANZAHL, text);
    text.Trim();
    wchar_t* end = nullptr;
    const long n = std::wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || !end || *end != L'\0' || n < 1 || n > kMaxFlaechen)
        return;
    // The same number as before must not go on, since the lines below discard every area entered
    // so far.
    if (n == m_nAnzahlBefore)
        return;
    m_nAnzahl = m_nAnzahlBefore = n;
    m_nIndex = 0;
    m_nCount = 0;
    m_arrB.clear();
    m_arrH.clear();
    m_arrEx.clear();
    m_arrEy.clear();
    ClearFields();
    UpdateData(FALSE);
}

// Step stores the area on show before the arrays are handed over; without it the last entry would
// be missing from the result.
void CStatProfile::OnWeiter() {
    if (!Step(true))
        return;
    if (!UpdateData(TRUE))
        return;
    if (m_pResult)
        m_pResult->SetInputs(m_arrH, m_arrB, m_arrEx, m_arrEy, m_nCount);
    CEavDialog::OnNext();
}

void CStatProfile::PrintPage(CDC* dc, CRect& rect) {
    CTabelle table;
    table.SetColumns({{8, CString(LoadResString(IDS_FLAECHE))},
                      {12, CString(LoadResString(IDS_HOEHE))},
                      {12, CString(LoadResString(IDS_BREITE))},
                      {12, L"Ex"},
                      {12, L"Ey"}});
    const int n = std::min({m_nCount, int(m_arrH.size()), int(m_arrB.size()), int(m_arrEx.size()),
                            int(m_arrEy.size())});
    for (int i = 0; i < n; ++i)
        table.AddRow({CFeld::Integer(i + 1, L""), CFeld::Number(m_arrH[size_t(i)], L"mm"),
                      CFeld::Number(m_arrB[size_t(i)], L"mm"),
                      CFeld::Number(m_arrEx[size_t(i)], L"mm"),
                      CFeld::Number(m_arrEy[size_t(i)], L"mm")});
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    CRect area(rect.left + 2 * w, rect.top + 2 * h, rect.right - 2 * w, rect.bottom - 10 * h);
    table.Draw(dc, area);
    // Room for a full table: it starts 2 lines down and its column lines reach 20 + 2 lines
    // further, so 24 of the 25 lines are used.
    rect.top += 25 * h;
}
