/*
 * Runs Qt's own open-file dialog and hands back the chosen path. The filter string is first turned
 * into Qt name filters, then the dialog and its name field and buttons are tagged with control ids
 * before it runs modally. The output path is written only on success.
 */
#include "platform/frame/FileDialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/QtSupport.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace kvui;

namespace {

// "Text|*.a;*.b|Other|*.*||" as Qt's name filters "Text (*.a *.b)".
QStringList NameFilters(const CString& filter) {
    // The example splits into "Text", "*.a;*.b", "Other", "*.*" and two empty parts. The loop
    // takes them in pairs and stops at the empty text, giving "Text (*.a *.b)" and "Other (*.*)".
    // A text that already has a parenthesis is used as it is.
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString text = parts[i];
        out << (text.contains(QLatin1Char('('))
                    ? text
                    : text + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out;
}

} // namespace

bool RunFileOpenDialog(HWND owner, const CString& title, const CString& defaultExt,
                       const CString& fileName, const CString& filter, CString& path) {
    QWidget* parent = FromHwnd(owner);
    QFileDialog dialog(parent ? parent->window() : nullptr);
    // The lookups below search for child widgets by Qt's internal object names, and a native
    // dialog has no such widgets. A name that is not found just leaves that control untagged.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a missing file is refused by the caller
    dialog.setNameFilters(NameFilters(filter));
    dialog.setDefaultSuffix(ToQ(defaultExt));
    dialog.selectFile(ToQ(fileName));
    dialog.setWindowTitle(ToQ(title));
    // Known to the scripted user as one of our dialogs.
    SetControlInfo(&dialog, kKindDialog, 0, 0);
    dialog.setProperty("kvtemplate", uint(kFileOpenDialogId));
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        SetControlInfo(name, kKindEdit, kFileNameEditId, 0);
        AddControl(&dialog, name);
    }
    if (auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        for (auto [button, id] : {std::pair{QDialogButtonBox::Open, IDOK},
                                  std::pair{QDialogButtonBox::Cancel, IDCANCEL}})
            if (QPushButton* b = box->button(button)) {
                SetControlInfo(b, kKindPushButton, id, 0);
                AddControl(&dialog, b);
            }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return false;
    path = FromQ(files.front());
    return true;
}
