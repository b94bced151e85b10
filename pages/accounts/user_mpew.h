#pragma once

#include "pagectl/details/object_mpew.h"

namespace qxpagesb {

/// A user's details window. That of a container's user template has no intruder lockout and no
/// rights to files, which a template cannot have.
class MyUserMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

    /// Registers the user's icon and creation.
    static void Register();

protected:
    void AddPages() override;
};

}  // namespace qxpagesb
