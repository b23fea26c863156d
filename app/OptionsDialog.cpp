/*
 * Shows the options dialog modally, building a new presenter and view for each showing and
 * releasing both afterwards.
 */
#include "app/OptionsDialog.h"

#include "app/DialogOptions.h"
#include "app/PresenterOptions.h"

namespace kavero {

bool COptionsDialog::Show() {
    IPresenterOptions* presenter = new CPresenterOptions();
    IViewOptions* view = new DialogOptions(presenter);
    const bool result = static_cast<DialogOptions*>(view)->DoModal() != 0;
    // The view goes first because it was built on the presenter.
    view->Release();
    presenter->Release();
    return result;
}

void COptionsDialog::Release() {
    delete static_cast<IObject*>(this);
}

} // namespace kavero

kavero::IOptionsDialog* CreateOptionsDialog() {
    return new kavero::COptionsDialog();
}
