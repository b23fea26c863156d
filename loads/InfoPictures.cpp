/*
 * Runs three dialogs modally, each from a new local object, and ignores how they were closed.
 */
#include "loads/InfoPictures.h"

#include "loads/DialogInfo.h"
#include "loads/DialogInfo2.h"
#include "loads/DialogInfoLager.h"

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
