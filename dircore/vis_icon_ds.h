#pragma once

#include "framework/vis_icon.h"

using NVisIconDSInit = NVisIconInit;

/// The browser's icon of a directory object, a directory or a file, and the base of every class's
/// icon. It shares or makes the object's model, and follows its changes.
class QX_API NVisIconDS : public NVisIcon {
public:
    explicit NVisIconDS(const NVisIconDSInit& init);

    /// NUPDATE_DELETE takes the icon's row away, and the icon with it.
    void Update(const NUpdateEvent& event) override;

    /// Also shows, as the console's hint, what the drop would do.
    bool DragDropOK(DragKind kind, const NSelection& objects) override;
    bool DragDrop(DragKind kind, const NSelection& objects) override;
    /// Lets the user move directory objects. This icon is gone afterwards if it was one of them.
    bool CopyAndDelete(const NSelection& objects, NVis* target) override;

    bool IsModelContainer() const;

protected:
    /// Takes the class's picture, and gives a model that has no class type yet that of the class.
    void SetDefaultBitmap(std::string_view className);
};

/// Neither has details to show, nor anything else of its own.
using NVisIconDSUnknown = NVisIconDS;
using NVisIconDSTop = NVisIconDS;
