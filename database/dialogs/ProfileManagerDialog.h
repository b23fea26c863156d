#pragma once
// Browsing the working profile table: series, articles, section values and pictures.
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"
#include "ui/EavDialog.h"
#include "ui/ListCtrlEx.h"

#include <cstdint>

class CKaveroDataFile;

// "Profildatenverwaltung": a tree of the series, the articles of the chosen series and the
// values and picture of the chosen article. It changes nothing.
class CProfileManagerDialog : public CEavDialog {
public:
    // The pictures come from the profile data file's records (none without it).
    explicit CProfileManagerDialog(CWnd* parent = nullptr,
                                   const CKaveroDataFile* profiles = nullptr);
    ~CProfileManagerDialog() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;

    CListCtrlEx m_ArticleList;
    CTreeCtrl m_SeriesTree;

    CString m_strArtikelNr;
    double m_dIx = 0.0;
    double m_dIy = 0.0;
    CString m_strPh;
    double m_dWx = 0.0;
    double m_dA = 0.0;
    // CSerieManager::kNoSeries when none is chosen (series 0 exists).
    int32_t m_nSerie;
    int32_t m_nImageIndex = -1;

private:
    void BuildSeriesTree();
    void FillArticles(int32_t serie);
    void OnTreeSelChanged(NMHDR* hdr);
    void OnArticleChanged(NMHDR* hdr);
    void ClearArticle();
    void InvalidatePicture();
    RECT PictureArea() const;
    void DrawPicture(CDC& dc) const;

    const CKaveroDataFile* m_pProfiles;
    CImageList m_TreeImages;
};
