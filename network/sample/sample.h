#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system/export.h"

namespace network {

inline constexpr std::string_view kSampleTree = "ACME_TREE";
/// Has every right, and no password until one is set.
inline constexpr std::string_view kSampleAdministrator = "Admin.Acme";

struct SampleOptions {
    /// Only the organization, its administrator and one server.
    bool empty = false;
    /// How many users the container "Bulk.Acme" gets; without any, it is left out.
    int bulkUsers = 0;
};

/// Makes the network of the company Acme in a new file. Throws a Refusal if it cannot.
QX_API void CreateSample(const std::filesystem::path& file, const SampleOptions& options = {});

}  // namespace network
