#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pages/accounts/print_definition_page.h"
#include "platform/classes/dialog.h"
#include "platform/classes/edit.h"
#include "platform/classes/list_box.h"

class MpewWindow;

namespace qxpagesb {

/// The page "Printer Forms" of a container: its forms, each a paper size that is known by a name
/// and a number, which the user who may change them creates, modifies and deletes in an editor.
class MpewDialog_FormPage : public PrintDefinitionPage {
public:
    /// A form as the editor shows it.
    struct Form {
        std::string name;
        unsigned number = 0;
        unsigned length = 66;
        unsigned width = 132;
    };

    MpewDialog_FormPage(TWindowsObject* window, ResourceName name, TModule* module,
                        NModelDS& model);

    Form form;

    bool IsUsed(unsigned number) const { return number < used.size() && used[number]; }
    void MarkUsed(unsigned number, bool isUsed = true);

protected:
    void SetupWindow() override;

private:
    void ListForms();
    void EnableButtons() const;
    void Relisted(int row);
    void CreateButton();
    void Modify();
    void Delete();
    /// Reads the selected form; false, after a message, when it cannot be read.
    bool ReadSelected();
    /// Runs the editor; true after OK.
    bool RunEditor(Action action, int titleId, std::string_view words);

    TListBox list;
    std::array<bool, 256> used{};
};

/// Creates, modifies or deletes one form, as its page's action says, and writes it on OK.
class TDialog_FormDetail : public NDialog {
public:
    explicit TDialog_FormDetail(MpewDialog_FormPage* page);

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    /// Carries out the action; false, after a message, when the editor is to stay open.
    bool Write();
    bool Add(const MpewDialog_FormPage::Form& entered);
    bool Change(const MpewDialog_FormPage::Form& entered);
    bool Remove(const MpewDialog_FormPage::Form& entered);
    void Tell(int textId, int code = 0) const { page.Tell(textId, code); }

    MpewDialog_FormPage& page;
    TEdit name;
    TEdit number;
    TEdit length;
    TEdit width;
};

/// Adds the page to the details window of an organization or an organizational unit.
void AddPrinterFormsPage(MpewWindow& window, NModelDS& model);

}  // namespace qxpagesb
