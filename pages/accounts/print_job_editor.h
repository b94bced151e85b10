#pragma once

#include <optional>
#include <string>

#include "client/common/print_job_record.h"
#include "framework/dialog.h"
#include "pages/accounts/print_number_edit.h"
#include "platform/classes/combo_box.h"

class NModelDS;
class NPrtJobConfigDialog;

/// Edits one print job configuration, new when it has no name yet, and writes it on OK. Nothing
/// is written until every field holds what its place in the record can keep.
class NPrtJobDetailsDialog : public NDialog {
public:
    NPrtJobDetailsDialog(NPrtJobConfigDialog* page, NModelDS& model, std::string_view name,
                         std::string_view owner, const PrintJobRecord& record);

protected:
    void SetupWindow() override;

private:
    void ShowRecord();
    void EnableBanner() const;
    void EnableTimeout() const;
    void EnableTabSize() const;

    /// The forms, devices and modes that serve the printer or queue that is named.
    void FillDefinitionLists();
    void FillModes(std::string_view device, std::string_view chosen);
    void DeviceLeft();
    void ModeLeft();
    void Browse();

    void SaveButton();
    /// The record as the fields give it; none, after a message, when a field is wrong.
    std::optional<PrintJobRecord> BuildRecord();
    bool CheckNumbers();
    bool ResolveDestination(PrintJobRecord& record);
    std::string ChosenDefinition(const TComboBox& list) const;

    NPrtJobConfigDialog& page;
    NModelDS& model;
    std::string name;
    const std::string owner;
    const bool isNew;
    const PrintJobRecord& record;

    TEdit nameEdit;
    MyIntEdit copies;
    TComboBox fileContents;
    MyIntEdit tabSize;
    TComboBox localPrinter;
    TEdit destination;
    TComboBox device;
    TComboBox mode;
    TComboBox form;
    TEdit bannerName;
    TEdit bannerFile;
    MyIntEdit timeout;

    // Chosen in the record, until the lists are first filled.
    std::string firstDevice;
    std::string firstMode;
    std::string firstForm;
    /// The mode that the user chose last, which the mode list takes again when the device list
    /// fills it anew.
    std::string chosenMode;
};
