#pragma once
// Section values of a cross-section composed of rectangles.
#include "project/Position.h"

#include <vector>

// Input of the section values: the rectangle being edited and the stored ones (mm).
class CStatischeWertePosition : public CPosition {
    DECLARE_SERIAL(CStatischeWertePosition)
public:
    CStatischeWertePosition();
    explicit CStatischeWertePosition(const CString& name);
    CStatischeWertePosition(const CStatischeWertePosition& other);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    bool IsStatischeWerte() const override { return true; }

    int m_nAktuelleFlaeche = 0; // 0-based index of the rectangle being edited
    int m_nAnzahlFlaechen = 0;  // rectangles stored in the arrays
    double m_dB = 0.0;
    double m_dEx = 0.0;
    double m_dEy = 0.0;
    double m_dH = 0.0;
    CString m_strTitel; // caption of the rectangle being edited
    std::vector<double> m_arrB;
    std::vector<double> m_arrH;
    std::vector<double> m_arrEx;
    std::vector<double> m_arrEy;
};
