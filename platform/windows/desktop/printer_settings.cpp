/*
 * Reads the choices out of a QPrinter into plain values and builds a new QPrinter from such
 * values. Of does the reading; MakePrinter applies the values in an order where later steps may
 * replace what earlier ones set. Each PrinterSettings holds its values through a shared pointer to
 * const data.
 */
#include "platform/windows/desktop/printer_settings.h"

#include <QDir>
#include <QPrintEngine>

namespace {

constexpr auto kDriverOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xFE00);
constexpr QMarginsF kFileMarginsInMillimeters(10, 10, 10, 10);

}  // namespace

PrinterSettings::PrinterSettings() : data(std::make_shared<const Data>()) {}

PrinterSettings::PrinterSettings(const std::filesystem::path& file)
    : PrinterSettings(Data{.file = QString::fromStdString(file)}) {}

PrinterSettings::PrinterSettings(const Data& data) : data(std::make_shared<const Data>(data)) {}

std::unique_ptr<QPrinter> PrinterSettings::Data::MakePrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.isEmpty()) printer->setPrinterName(printerName);
    // Qt falls back to PDF output where it finds no printer, so this branch also runs without a
    // file chosen, and the output then goes to print.pdf in the home directory.
    if (!file.isEmpty() || printer->outputFormat() == QPrinter::PdfFormat) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file.isEmpty() ? QDir::home().filePath("print.pdf") : file);
        printer->setPageMargins(kFileMarginsInMillimeters, QPageLayout::Millimeter);
    }
    // Follows the file margins because a valid layout carries its own margins, which replace the
    // 10 mm.
    if (layout.isValid()) printer->setPageLayout(layout);
    printer->setCopyCount(copies);
    printer->setCollateCopies(collate);
    printer->setDuplex(duplex);
    printer->setColorMode(color);
    if (driverOptions.isValid())
        printer->printEngine()->setProperty(kDriverOptionsKey, driverOptions);
    return printer;
}

PrinterSettings::Data PrinterSettings::Data::Of(const QPrinter& printer) {
    return {.printerName = printer.printerName(),
            .file = printer.outputFileName(),
            .layout = printer.pageLayout(),
            .copies = printer.copyCount(),
            .collate = printer.collateCopies(),
            .duplex = printer.duplex(),
            .color = printer.colorMode(),
            .order = printer.pageOrder(),
            .driverOptions = printer.printEngine()->property(kDriverOptionsKey)};
}
