#pragma once

// A printer: its details window, its creation dialog and its icon.

#include "pagectl/details/class_icon.h"

namespace qxprtdev {

class MyPrinterMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddPrinterDlg : public NAddObjectDlg {
public:
    explicit AddPrinterDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSPrinter = NVisIconDSClass<MyPrinterMpew, AddPrinterDlg>;

}  // namespace qxprtdev
