#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/common/results.h"

using ScanHandle = std::int32_t;

namespace qxpsrv {

/// The answers of scans that have begun and not yet ended, each gathered at its first call.
template <typename Item>
class Scans {
public:
    /// The first item; kErrNotFound, and no scan, when there is none.
    int Begin(std::vector<Item> items, ScanHandle& handle, Item& first) {
        if (items.empty()) return kErrNotFound;
        first = std::move(items.front());
        items.erase(items.begin());
        handle = ++latest;
        open.emplace(handle, std::move(items));
        return kSuccess;
    }
    /// kErrNotFound after the last, kErrInvalidParameter for a scan that is not open.
    int Next(ScanHandle handle, Item& next) {
        const auto scan = open.find(handle);
        if (scan == open.end()) return kErrInvalidParameter;
        std::vector<Item>& items = scan->second;
        if (items.empty()) return kErrNotFound;
        next = std::move(items.front());
        items.erase(items.begin());
        return kSuccess;
    }
    int End(ScanHandle handle) { return open.erase(handle) ? kSuccess : kErrInvalidParameter; }

private:
    std::map<ScanHandle, std::vector<Item>> open;
    ScanHandle latest = 0;
};

}  // namespace qxpsrv
