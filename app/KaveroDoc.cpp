/*
 * Titles each new document from string resource 33457 once the base class has accepted it.
 */
#include "app/KaveroDoc.h"

#include "core/Helpers.h"

BOOL CKaveroDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle(LoadResString(33457).c_str());
    return TRUE;
}
