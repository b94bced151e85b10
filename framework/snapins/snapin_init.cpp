#include "framework/snapins/snapin_init.h"

#include "framework/model.h"

NSnapinInit::~NSnapinInit() = default;

std::string_view NModelInit::GetTitle() const {
    return GetName();
}

NBrowserAddInit::~NBrowserAddInit() = default;

NModelQueryInit::NModelQueryInit(NModel& model)
    : NSnapinInit(model.ObjectName(), model.BaseClass()), model(model) {}

NModelQueryInit::~NModelQueryInit() = default;

NAliasInit::~NAliasInit() = default;

NTrusteeDropInit::~NTrusteeDropInit() = default;
