#pragma once

#include <memory>

#include <QPrinter>
#include <QVariant>

#include "platform/windows/printing.h"

/// A printer cannot be copied, so this is what is kept of one.
struct PrinterSettings::Data {
    std::unique_ptr<QPrinter> MakePrinter() const;
    static Data Of(const QPrinter& printer);

    /// The default printer when both are empty.
    QString printerName;
    QString file;
    /// Invalid until the user has chosen one.
    QPageLayout layout;
    int copies = 1;
    bool collate = true;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode color = QPrinter::Color;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
    /// What the user chose among the printer's own options.
    QVariant driverOptions;
};
