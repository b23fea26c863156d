/*
 * Only passes the template and parent to the base dialog.
 */
#include "app/DlgAnsprechpartner.h"

CDlgAnsprechpartner::CDlgAnsprechpartner(CWnd* parent) : CDialog(kTemplateId, parent) {}
