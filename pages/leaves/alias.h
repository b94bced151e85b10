#pragma once

// An alias: a second name in the tree for another object. The browsers show it as that object.

#include "pagectl/details/class_icon.h"
#include "pagectl/pages/field_page.h"

namespace qxpagesa {

/// Shows the object that the alias stands for, which is not changed here.
class MyAliasIdentificationDialog : public IdentificationPage {
public:
    MyAliasIdentificationDialog(TWindowsObject* window, NModelDSDetails& model);

protected:
    void SetupWindow() override;
};

class MyAliasMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

/// Never opens the new alias's details: those would be of the object that it stands for.
class AddAliasDlg : public NAddObjectDlg {
public:
    explicit AddAliasDlg(AddLoopRecord& loop);

protected:
    /// The object must exist, and the alias of a country is named as a country is.
    bool CanBeClosed() override;
    Use<NModel> AddObject() override;
    /// That of the object that it stands for, as the browsers show an alias.
    std::string AnnouncedClass(NModel& made) const override;

    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

private:
    std::string Start() const;
    void Browse();

    TEdit aliasedObject;
};

using NVisIconDSAlias = NVisIconDSClass<MyAliasMpew, AddAliasDlg>;

}  // namespace qxpagesa
