#pragma once

#include <string>
#include <string_view>

#include "framework/containers/list.h"
#include "platform/system/export.h"

class NModel;
class NVisIcon;

/// A view's entry for one object, as the icons and menu commands of other libraries see it. The
/// view owns the node, and the node its icon, which it makes when it is first asked for.
class QX_API NNode {
public:
    virtual ~NNode();

    // Null when none can be made.
    virtual NVisIcon* GetVis() = 0;
    NModel* GetModel();

    // These need no model.
    virtual std::string GetClass() const = 0;
    virtual bool IsContainer() const = 0;

    /// Hides the subordinates, if they are shown.
    virtual void Collapse() = 0;
    /// Shows a new subordinate if the node is expanded and the view's filter lets the class
    /// through, and answers whether it did.
    virtual bool AddObject(std::string_view fullName, std::string_view className) = 0;
    /// Takes the node out of its view and destroys it, with its icon and all that is below it.
    virtual void Delete() = 0;
};

/// The selected or dragged nodes of a view. Nodes go when their objects are deleted or moved, so
/// whoever does that takes a Use of each model first.
using NSelection = NXList<NNode>;
