#pragma once

// A country, at the top of the tree, named by two characters.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyCountryMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddCountryDlg : public NAddObjectDlg {
public:
    explicit AddCountryDlg(AddLoopRecord& loop);

protected:
    bool CanBeClosed() override;
    Use<NModel> AddObject() override;
};

using NVisIconDSCountry = NVisIconDSClass<MyCountryMpew, AddCountryDlg>;

}  // namespace qxpagesa
