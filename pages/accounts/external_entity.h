#pragma once

// An external entity: a recipient of mail outside the directory, known by its name there and its
// foreign address.

#include "pagectl/details/class_icon.h"

namespace qxpagesb {

class MyExEntityMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddExEntityDlg : public NAddObjectDlg {
public:
    explicit AddExEntityDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSExEntity = NVisIconDSClass<MyExEntityMpew, AddExEntityDlg>;

}  // namespace qxpagesb
