#pragma once

#include "client/qxnet/buffer.h"
#include "framework/snapins/snapin_init.h"

/// The record that the model of a directory object is made from, and a row of a listing.
class QX_API NZRTInit : public NModelInit {
public:
    /// Neither an alias nor a container, until it is told so.
    NZRTInit(std::string_view name, std::string_view className, NUpdate* parent = nullptr)
        : NModelInit(name, className, parent) {}
    /// With the class and the flags that the directory reported.
    NZRTInit(std::string_view name, const DsObjectInfo& info, NUpdate* parent = nullptr);

    /// The object's own name.
    std::string_view GetTitle() const override;

    /// Asks the directory whether the object is an alias, and whether it, or what it stands for, is
    /// a container. Nothing changes if it cannot be read.
    void CheckAlias();
};
