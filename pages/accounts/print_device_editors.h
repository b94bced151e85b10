#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "pages/accounts/print_definition_page.h"
#include "platform/classes/edit.h"
#include "platform/classes/list_box.h"

namespace qxpagesb {

class MpewDialog_DevPage;

/// Creates, renames or deletes a device, as its page's action says, and opens the editors of
/// its functions and modes, which write what they change at once.
class TDialog_DevDetail : public NDialog {
public:
    explicit TDialog_DevDetail(MpewDialog_DevPage* page);

    MpewDialog_DevPage& page;
    /// What a function or mode editor is opened for.
    Action action = Action::kNone;
    std::string title;
    std::string find;
    std::string function;
    std::string mode;
    /// The text of the function's sequence.
    std::string sequence;

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    enum class Focus { kNone, kFunctions, kModes };

    bool Write();
    void ListFunctions();
    void ListModes();
    void FunctionChosen();
    void ModeChosen();
    void EnableModeButtons(bool selected);
    void CreateFunction();
    void CreateMode();
    void Modify();
    void Delete();
    void ModifyFunction(Action editorAction, int titleId, std::string_view words);
    void ModifyMode(Action editorAction, int titleId, std::string_view words);
    /// Runs a function or mode editor; true after OK.
    template <typename Editor>
    bool RunEditor(Action editorAction, int titleId, std::string_view words);
    /// After a list has been filled again.
    void FunctionsRelisted(int row);
    void ModesRelisted(int row);
    void Tell(int textId, int code = 0) const;

    TEdit name;
    TListBox functions;
    TListBox modes;
    Focus focus = Focus::kNone;
};

/// Creates, modifies or deletes one function of the device.
class TDialog_FuncDetail : public NDialog {
public:
    explicit TDialog_FuncDetail(TDialog_DevDetail* device);

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    bool Write();

    TDialog_DevDetail& device;
    TEdit name;
    TEdit sequence;
};

/// Creates, modifies or deletes one mode of the device: its name, and the functions that it
/// sends, in their order.
class TDialog_ModeDetail : public NDialog {
public:
    explicit TDialog_ModeDetail(TDialog_DevDetail* device);

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    bool Write();
    /// Replaces the mode: deletes it under the name that it has now, and adds it again.
    int Replace(const std::string& newName);
    int AddFunctions(const std::string& stored, const std::vector<std::string>& steps);
    bool ReplaceResetFunctions(const std::string& stored);
    void DeviceFunctionChosen();
    void ModeFunctionChosen();
    void Insert(bool below);
    void Remove();
    std::string StoredName(std::string_view shown) const;
    void Tell(int textId, int code = 0) const;

    TDialog_DevDetail& device;
    TEdit name;
    TListBox deviceFunctions;
    TListBox modeFunctions;
    /// What the mode sent when the editor opened.
    std::vector<std::string> original;
    /// Whether all of it could be read; a mode that was read in part is not written.
    bool readWhole = true;
    /// The name under which the mode stands in the device now; none after a change that has
    /// deleted it and could not add it again.
    std::optional<std::string> standing;
};

}  // namespace qxpagesb
