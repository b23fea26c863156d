/*
 * Lets the user pick a folder in Qt's own dialog, extended with a line of text that follows the
 * current selection. Cancelling is reported apart from failure, and the output string changes only
 * when a folder was chosen.
 */
#include "platform/frame/FolderDialog.h"

#include "platform/ui/QtSupport.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

using namespace kvui;

FolderBrowseResult BrowseForFolderDialog(HWND owner, const CString& title,
                                         const CString& preselected, CString& chosen) {
    QWidget* parent = FromHwnd(owner);
    if (!parent)
        return FolderBrowseResult::failed;
    QFileDialog dialog(parent->window(), ToQ(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The status line is added to the dialog's grid layout, which only the widget-based dialog
    // offers.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!preselected.IsEmpty())
        dialog.setDirectory(ToQ(preselected));
    auto* status = new QLabel(ToQ(preselected), &dialog);
    status->setObjectName(QStringLiteral("kvFolderStatus"));
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Goes into a new row below the existing ones, across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, status,
                     [status](const QString& path) { status->setText(path); });
    if (dialog.exec() != QDialog::Accepted)
        return FolderBrowseResult::cancelled;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return FolderBrowseResult::failed;
    chosen = FromQ(files.front());
    return FolderBrowseResult::chosen;
}
