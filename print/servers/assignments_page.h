#pragma once

// The printers that a print server runs, each under its number. A printer that is added may have
// queues of an older server; the page can have those served by this print server.

#include <bitset>

#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "platform/classes/edit.h"
#include "print/common/bindery_queue.h"
#include "schema/models/model_ds_details.h"

namespace qxprtsrv {

class PsConnectionDlg : public MpewDialog {
public:
    PsConnectionDlg(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    using NumbersInUse = std::bitset<256>;

    void HandleSelection();
    void AddPrinter();
    void DeletePrinter();
    void EditPrinterNum();
    /// The lowest free number, now taken; none when all of 0 to 254 are.
    std::optional<int> GetPrinterNum();
    bool OnList(std::string_view printer) const;
    void Changed();
    /// Whether the printer may be added; configures its queues of older servers on the way.
    bool F6QueueThing(const std::string& printer);

    NModelDSDetails& model;
    NClub grid;
    NumbersInUse numberInUse;
    bool changed = false;
};

/// Asks for another number for a printer.
class PsEditPrinterNumDlg : public NDialog {
public:
    PsEditPrinterNumDlg(TWindowsObject* parent, const std::bitset<256>& numberInUse, int& number);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    const std::bitset<256>& numberInUse;
    int& number;
    TEdit edit;
};

/// Whether to configure a queue of an older server: answers IDYES, IDNO or IDCANCEL.
class SQOptionBox : public NDialog {
public:
    SQOptionBox(TWindowsObject* parent, std::string message);

protected:
    void SetupWindow() override;

private:
    void Continue();

    std::string message;
};

}  // namespace qxprtsrv
