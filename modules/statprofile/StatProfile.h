#pragma once
// Input page of the section values: up to 20 rectangles, entered one after the other.
#include "ui/EavDialog.h"

#include <vector>

class CErgebnisse_4;

// Edits the rectangles of a composed section and hands them to its result page.
class CStatProfile : public CEavDialog {
public:
    static constexpr int kMaxFlaechen = 20;

    explicit CStatProfile(CErgebnisse_4* result, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;

    // One step to the next (true) or the previous area, as the spin control makes it; false
    // when the fields could not be taken.
    bool Step(bool next);

    int GetIndex() const { return m_nIndex; }
    int GetCount() const { return m_nCount; }
    long GetAnzahl() const { return m_nAnzahl; }
    const std::vector<double>& GetH() const { return m_arrH; }
    const std::vector<double>& GetB() const { return m_arrB; }
    const std::vector<double>& GetEx() const { return m_arrEx; }
    const std::vector<double>& GetEy() const { return m_arrEy; }

private:
    void OnDeltaPosSpin(NMHDR* hdr, LRESULT* result);
    void OnKillFocusEx();
    void OnKillFocusAnzahl();
    void OnWeiter();
    // The fields into the stored area i.
    void SaveArea(int i);
    // Appends the fields as a new area unless all four are zero.
    bool AppendArea();
    // The stored area i into the fields, or empty fields for an area not stored yet.
    void LoadArea(int i);
    void ClearFields();

    CErgebnisse_4* m_pResult;
    double m_dH = 0.0;
    double m_dB = 0.0;
    double m_dEy = 0.0;
    double m_dEx = 0.0;
    long m_nAnzahl = 1;
    long m_nAnzahlBefore = 1;
    CString m_strTitel;
    int m_nIndex = 0;
    int m_nCount = 0;
    std::vector<double> m_arrB, m_arrH, m_arrEx, m_arrEy;
};
