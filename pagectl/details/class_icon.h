#pragma once

// What ties a class's windows to the browser; see docs/adding-a-class.md.

#include "dircore/vis_icon_ds.h"
#include "framework/console_window.h"
#include "framework/snapins/snapin.h"
#include "pagectl/details/object_mpew.h"
#include "pagectl/dialogs/add_object_dialog.h"
#include "platform/classes/module.h"

/// Opens one more details window of that kind on the object.
template <std::derived_from<NObjectMpew> Window>
void OpenDetails(NModel* object) {
    auto* const details = dynamic_cast<NModelDSDetails*>(object);
    if (details) TModule::MakeWindow(std::make_unique<Window>(GETCONSOLEWINDOW(), *details));
}

/// The icon of an object that the user can rename.
class QX_API NVisIconDSRenamable : public NVisIconDS {
public:
    using NVisIconDS::NVisIconDS;

    bool Rename() override;
};

/// The icon of a class with that details window and that creation dialog. A class that does more
/// derives from it and is registered as `Register<Derived>(name)`.
template <std::derived_from<NObjectMpew> Window, std::derived_from<NAddObjectDlg> AddDialog>
class NVisIconDSClass : public NVisIconDSRenamable {
public:
    using NVisIconDSRenamable::NVisIconDSRenamable;

    template <typename Icon = NVisIconDSClass>
    static void Register(std::string_view className) {
        NSnapin::RegisterSnapinFuncs({
            {kNewIcon, className, NewIcon<Icon>},
            {kAddObject, className, Icon::Add},
        });
    }

    /// Runs the creation dialog for as long as the user asks for another object.
    static Use<NModel> Add(const NBrowserAddInit& request) {
        AddLoopRecord loop{request};
        while (AddDialog(loop).Execute() == IDOK && loop.repeat) {
        }
        if (loop.openDetails) OpenDetails<Window>(loop.newModel.Get());
        return loop.newModel;
    }

    void Details() override { OpenDetails<Window>(GetModel()); }
};
