/*
 * Finds topic PDFs by name prefix in the infos folder, opens them through the shell and reports
 * failures. OpenInfoDocument asks FindInfoDocument for a path in the current language; a document
 * that was found but not opened is reported in any case, a missing one only on request.
 */
#include "core/InfoDocuments.h"

#include "core/Helpers.h"
#include "core/LanguageManager.h"
#include "core/PathManager.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/System.h"

#include <algorithm>

namespace {

constexpr unsigned IDS_KEINE_HILFE = 61626;
constexpr unsigned IDS_DOKUMENT = 48102;
constexpr unsigned IDS_KEIN_BETRACHTER = 75020;

const wchar_t* const kTranslated[] = {L"EN", L"FR"};

// "EN" for "kgtGlaslastEN.pdf", empty for a name without a language ending.
CString LanguageOf(const CString& name) {
    const std::wstring& n = name.str();
    const size_t dot = n.rfind(L'.');
    if (dot == std::wstring::npos || dot < 2)
        return CString();
    // For "kgtGlaslastEN.pdf" the dot is at 13, so the two characters from 11 are compared. Case
    // matters: "en" counts as no language ending.
    const std::wstring code = n.substr(dot - 2, 2);
    for (const wchar_t* c : kTranslated)
        if (code == c)
            return CString(c);
    return CString();
}

} // namespace

CString FindInfoDocument(const CString& prefix, const CString& languageCode) {
    const CString dir = pm::CPathManager::GetInstance().GetInfosDir();
    std::vector<CString> found = FindFiles(dir, prefix + L"*.pdf");
    // Sorting makes the first match the lowest name, whatever order the folder search gives.
    std::sort(found.begin(), found.end(),
              [](const CString& a, const CString& b) { return a.str() < b.str(); });
    // LanguageOf yields only EN, FR or empty, so "DE" finds nothing here and falls to the next
    // loop.
    for (const CString& name : found)
        if (LanguageOf(name) == languageCode)
            return dir + name;
    for (const CString& name : found)
        if (LanguageOf(name).IsEmpty())
            return dir + name;
    return CString();
}

bool OpenInfoDocument(const CString& prefix, bool reportMissing) {
    const CString path = FindInfoDocument(prefix, CLanguageManager::Instance().GetLanguageCode());
    if (path.IsEmpty()) {
        // No file name is known here, so the report shows the search pattern.
        if (reportMissing)
            ReportDocumentNotOpened(pm::CPathManager::GetInstance().GetInfosDir() + prefix +
                                    L"*.pdf");
        return false;
    }
    if (ShellOpenDocument(path))
        return true;
    ReportDocumentNotOpened(path);
    return false;
}

void ReportDocumentNotOpened(const CString& path) {
    std::wstring text = LoadResString(IDS_KEINE_HILFE);
    if (FileExists(path))
        text += L"\n" + LoadResString(IDS_KEIN_BETRACHTER);
    text += L"\n" + LoadResStringFormat(IDS_DOKUMENT, path.str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
}
