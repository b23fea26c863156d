/*
 * Creates, feeds, queries and destroys the deflection page behind a holder that may be empty. Each
 * function tests the holder itself, so an input page can call them for any country. With an empty
 * holder the setters do nothing, while validation fails with a message.
 */
#include "modules/common/DeflectionPages.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "modules/common/DialogDuchbiegungDE.h"
#include "modules/common/DialogDuchbiegungNL.h"
#include "platform/MessageBox.h"

void CreateDeflectionPage(CDeflectionPageHolder& holder, CWnd* parent, UINT country, int x, int y) {
    // Comes before the country is looked at, so a change to a country without a page also removes
    // the old one.
    DestroyDeflectionPage(holder);
    if (country == la::kCountryDE)
        holder = std::make_unique<CDialogDuchbiegungDE>(parent);
    else if (country == la::kCountryNL)
        holder = std::make_unique<CDialogDuchbiegungNL>(parent);
    else
        return;
    holder->Create(holder->GetTemplateId(), parent);
    // Width and height of 0 are ignored because of SWP_NOSIZE.
    holder->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    holder->ShowWindow(SW_SHOW);
}

void DeflectionPageSetInputs(CDeflectionPageHolder& holder, double span, double paneDimension,
                             double factor, double paneLimit, double totalLimit) {
    if (holder)
        holder->SetInputs(span, paneDimension, factor, paneLimit, totalLimit);
}

void DeflectionPageUpdate(CDeflectionPageHolder& holder, bool idle) {
    if (holder)
        holder->Refresh(idle);
}

void DeflectionPageSetSpan(CDeflectionPageHolder& holder, double span) {
    if (holder)
        holder->SetSpan(span);
}

void DeflectionPageSetPaneSpan(CDeflectionPageHolder& holder, double paneDimension) {
    if (holder)
        holder->SetPaneSpan(paneDimension);
}

void DeflectionPageSetCheckText(CDeflectionPageHolder& holder, const CString& text) {
    if (holder)
        holder->SetCheckText(text);
}

void DeflectionPageGetValues(CDeflectionPageHolder& holder, double& paneLimit, double& totalLimit,
                             double& factor) {
    // Without a page the three references keep what the caller put in them.
    if (holder)
        holder->GetValues(paneLimit, totalLimit, factor);
}

bool DeflectionPageValidate(CDeflectionPageHolder& holder) {
    if (!holder) {
        AfxMessageBox(LoadResString(IDS_KEINE_DURCHBIEGUNGSSEITE).c_str(), MB_ICONSTOP);
        return false;
    }
    return holder->Validate();
}

bool DeflectionPageAccept(CDeflectionPageHolder& holder, double& paneLimit, double& totalLimit,
                          double& factor) {
    // Validation comes first, so refused limits do not reach the caller's variables.
    if (!DeflectionPageValidate(holder))
        return false;
    DeflectionPageGetValues(holder, paneLimit, totalLimit, factor);
    return true;
}

void DestroyDeflectionPage(CDeflectionPageHolder& holder) {
    // The window goes before its object; a page whose window was not created is just released.
    if (holder && holder->GetSafeHwnd())
        holder->DestroyWindow();
    holder.reset();
}
