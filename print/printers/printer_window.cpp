#include "print/printers/printer_window.h"

#include "print/printers/assignments_page.h"
#include "print/printers/configuration_page.h"
#include "print/printers/features_page.h"
#include "print/printers/notify_page.h"
#include "resources/pagectl/field_strings.h"
#include "resources/print_printers/printers.h"
#include "schema/models/print_printer.h"

namespace qxprtdev {

void MyPrinterMpew::AddPages() {
    AddIdentification(printer::kIdentifyTemplate, help::kPrinterIdentification,
                      printer::kIdentification);
    AddPage<PrtConnectionDialog>(str::kPrinterAssignmentsPage, help::kPrinterAssignments, Model());
    AddPage<PrtConfigurationDialog>(str::kConfigurationPage, help::kPrinterConfiguration, Model());
    AddPage<PrtNotifyDialog>(str::kNotificationPage, help::kPrinterNotification, Model());
    AddPage<PrtFeaturesDialog>(str::kFeaturesPage, help::kPrinterFeatures, Model());
    AddSeeAlso();
}

AddPrinterDlg::AddPrinterDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, printer::kCreateTemplate, help::kCreatePrinter) {}

Use<NModel> AddPrinterDlg::AddObject() {
    Use<NModel> made = ModelDSPRINTER::AddObject(ContainerName(), Name());
    // The user has been told why, and starts again.
    if (!made) nameEdit.SetText("");
    return made;
}

}  // namespace qxprtdev
