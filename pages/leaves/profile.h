#pragma once

// A profile: a login script that several users run, and rights of its own to files.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyProfileMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

/// A new profile has an empty login script.
class AddProfileDlg : public NAddObjectDlg {
public:
    explicit AddProfileDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSProfile = NVisIconDSClass<MyProfileMpew, AddProfileDlg>;

}  // namespace qxpagesa
