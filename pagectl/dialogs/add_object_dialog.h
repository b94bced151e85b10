#pragma once

#include "framework/dialog.h"
#include "framework/model.h"
#include "framework/resources.h"
#include "platform/classes/edit.h"
#include "resources/pagectl/field_table.h"

/// Passes between the creation loop and each run of its dialog.
struct AddLoopRecord {
    const NBrowserAddInit& request;
    bool repeat = false;
    bool openDetails = false;
    /// The object that was created last.
    Use<NModel> newModel{};
};

/// The base of the dialogs that create an object, on a template made with res::CreationLayout. A
/// class overrides AddObject, and has a TEdit for each further field that must be filled in.
class QX_API NAddObjectDlg : public NDialog {
public:
    /// The template is the resource library's unless another module is given.
    NAddObjectDlg(AddLoopRecord& loop, ResourceName name, HelpContext help,
                  int nameId = create_object::kName, int maxNameLength = kMaxOwnNameLength,
                  TModule* module = nullptr);

    /// Checks the fields, creates the object and tells the browsers.
    bool CanClose() override;

protected:
    /// Creates the object from the fields. Empty keeps the dialog open; the user knows why then.
    virtual Use<NModel> AddObject() = 0;
    /// Refuses, with a message, an enabled edit that is empty and a name that is not valid.
    virtual bool CanBeClosed();
    /// Asked whenever an edit changes; Create is enabled from the first yes on.
    virtual bool IsFilledIn() const;

    /// The class under which the browsers are told of the new object.
    virtual std::string AnnouncedClass(NModel& made) const { return made.BaseClass(); }

    /// Whether there is such an object. If not, the user has been told.
    static bool CheckObject(const UiText& caption, std::string_view object);

    NModel& Container() const { return loop.request.Container(); }
    const std::string& ContainerName() const { return Container().ObjectName(); }
    std::string Name() const { return nameEdit.Text(); }

    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

    AddLoopRecord& loop;
    TEdit nameEdit;

private:
    std::vector<const TEdit*> EnabledEdits() const;
    void ExcludeOtherBox() const;
};
