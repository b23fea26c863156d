/*
 * Supplies the printer for one print, from the installed handler if there is one, otherwise from
 * Qt's print dialog. A shared QPrinter holds the settings between prints: each new printer starts
 * from its name and page layout, and the setup command changes it.
 */
#include "platform/frame/Print.h"

#include "platform/frame/PrintSupport.h"
#include "platform/ui/QtSupport.h"
#include "platform/ui/Wnd.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

using namespace kvui;

namespace {

PrintDialogHandler& Handler() {
    static PrintDialogHandler h;
    return h;
}

// The settings kept between prints (printer, paper) as the printer-setup command leaves them.
QPrinter& SharedSettings() {
    static QPrinter printer(QPrinter::HighResolution);
    static bool init = false;
    if (!init) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        init = true;
    }
    return printer;
}

// Carries the settings over one by one, since a QPrinter cannot be copied. An empty shared name
// leaves the new printer on its default.
std::unique_ptr<QPrinter> NewPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& shared = SharedSettings();
    if (!shared.printerName().isEmpty())
        printer->setPrinterName(shared.printerName());
    printer->setPageLayout(shared.pageLayout());
    return printer;
}

// An output file takes precedence over a printer name; with both empty the printer stays as
// NewPrinter set it up.
void ApplyTarget(QPrinter& printer, const PrintTarget& target) {
    if (!target.outputFile.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQ(target.outputFile));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        // A file has no unprintable border: the page is the whole sheet.
        printer.setFullPage(true);
    } else if (!target.printerName.IsEmpty()) {
        printer.setPrinterName(ToQ(target.printerName));
    }
}

} // namespace

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    // The old handler is moved out before the slot is overwritten, so the caller can put it back
    // later.
    PrintDialogHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

std::unique_ptr<QPrinter> ChoosePrinter(CWnd* owner, UINT firstPage, UINT lastPage) {
    auto printer = NewPrinter();
    if (Handler()) {
        PrintTarget target;
        if (!Handler()(target))
            return nullptr;
        ApplyTarget(*printer, target);
        return printer;
    }
    QWidget* parent = WidgetOf(owner);
    QPrintDialog dialog(printer.get(), parent ? parent->window() : nullptr);
    // A last page of 0xFFFF counts as open-ended and narrows the range to the first page: 1 and
    // 0xFFFF give 1 to 1.
    dialog.setMinMax(int(firstPage), int(lastPage == 0xFFFF ? firstPage : lastPage));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setFullPage(true);
    // Only the printer name is remembered; a paper change made in this dialog ends with this
    // printer.
    SharedSettings().setPrinterName(printer->printerName());
    return printer;
}

void RunPrinterSetup() {
    if (Handler()) {
        PrintTarget target;
        // A target that names only a file changes nothing here.
        if (Handler()(target) && !target.printerName.IsEmpty())
            SharedSettings().setPrinterName(ToQ(target.printerName));
        return;
    }
    QPrintDialog dialog(&SharedSettings(), WidgetOf(AfxGetMainWnd()));
    dialog.exec();
}
