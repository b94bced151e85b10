#pragma once

// The icon of a class that only an outside snap-in knows. The snap-in's object procedure decides
// everything that is the class's own: the pages, creation, renaming and the commands offered.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class NVisIconDSSnapin : public NVisIconDSRenamable {
public:
    using NVisIconDSRenamable::NVisIconDSRenamable;

    /// Lets the snap-in create objects in the container for as long as it asks to go on. Answers
    /// the last one's model; empty when none was created.
    static Use<NModel> Add(const NBrowserAddInit& request);

    /// A window with the snap-in's pages.
    void Details() override;
    /// The snap-in renames the object itself, or lets the user do it in the rename dialog.
    bool Rename() override;
    /// As the snap-in answers; only the trustee commands without one.
    std::uint32_t GetValidOperations(std::string_view menuName) override;
};

}  // namespace qxpagesa
