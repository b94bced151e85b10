#include "framework/snapins/snapin_init.h"

NSnapinInit::~NSnapinInit() = default;

std::string_view NModelInit::GetTitle() const {
    return GetName();
}

NBrowserAddInit::~NBrowserAddInit() = default;
