#pragma once

#include <string>

#include "pages/accounts/print_definition_page.h"
#include "platform/classes/list_box.h"

class MpewWindow;

namespace qxpagesb {

/// The page "Print Devices" of a container: the devices that tell its print servers how to drive
/// a kind of printer, each with functions, which are control sequences, and modes, which are
/// ordered lists of functions. The user who may change them creates, modifies and deletes them
/// in nested editors, and imports and exports them as files.
class MpewDialog_DevPage : public PrintDefinitionPage {
public:
    MpewDialog_DevPage(TWindowsObject* window, ResourceName name, TModule* module, NModelDS& model);

    /// The device that the editors work on.
    std::string device;
    /// How the lists show the mode "(Re-initialize)".
    const std::string resetName;

protected:
    void SetupWindow() override;

private:
    void ListDevices();
    void EnableButtons() const;
    void Relisted(int row);
    void CreateButton();
    void Modify();
    void Delete();
    void Import();
    void Export();
    /// Reads the selected device and runs the editor on it; true after OK.
    bool EditSelected(Action action, int titleId, std::string_view words);
    bool RunEditor(Action action, int titleId, std::string_view words);

    TListBox list;
};

/// The name of a file that the device is exported to: without blanks, cut to 8 bytes.
QX_API std::string ExportFileName(std::string_view device);

/// Adds the page to the details window of an organization or an organizational unit.
void AddPrintDevicesPage(MpewWindow& window, NModelDS& model);

}  // namespace qxpagesb
