/*
 * Shows one of three picture dialogs modally; the dialog result is dropped because nothing is
 * chosen in them.
 */
#include "loads/dialogs/InfoPictures.h"

#include "loads/dialogs/DialogInfo.h"
#include "loads/dialogs/DialogInfo2.h"
#include "loads/dialogs/DialogInfoLager.h"

void RunDialogInfo() {
    CDialogInfo dlg;
    dlg.DoModal();
}

void RunDialogInfo2() {
    CDialogInfo2 dlg;
    dlg.DoModal();
}

void RunDialogInfoLager() {
    CDialogInfoLager dlg;
    dlg.DoModal();
}
