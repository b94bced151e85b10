/*
 * Carries server results through std::error_code and back without losing the number. ToError
 * stores the result under one category, whose conditions come from Nearest, so callers can compare
 * with std::errc; QXResultOf recognises the category and returns the stored result.
 */
#include "client/qxcalls/files/internal/server_error.h"

#include "client/qxcalls/files/open_files.h"

namespace qxcalls {
namespace {

// Several results share one condition, so this serves comparison and message text and cannot be
// reversed. Results not listed become io_error.
std::errc Nearest(int result) {
    switch (result) {
    case kErrNotFound:
    case kErrInvalidPath:
    case kErrNoSuchVolume: return std::errc::no_such_file_or_directory;
    case kErrNoCreateRights:
    case kErrNoDeleteRights:
    case kErrNoModifyRights:
    case kErrNoReadRights:
    case kErrNoWriteRights:
    case kErrAllReadOnly: return std::errc::permission_denied;
    case kErrOutOfDiskSpace:
    case kErrDirectoryFull: return std::errc::no_space_on_device;
    case kErrFileInUse:
    case kErrAllFilesInUse: return std::errc::device_or_resource_busy;
    case kErrInvalidFileName:
    case kErrWildcardInName: return std::errc::invalid_argument;
    case kErrInvalidFileHandle: return std::errc::bad_file_descriptor;
    case kErrInvalidConnection:
    case kErrNoRouteToServer:
    case kErrNoSuchObject: return std::errc::host_unreachable;
    default: return std::errc::io_error;
    }
}

class ServerCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "server"; }
    std::string message(int result) const override {
        return default_error_condition(result).message();
    }
    std::error_condition default_error_condition(int result) const noexcept override {
        return Nearest(result);
    }
};

// Categories are compared by address, so ToError and QXResultOf must use this same object.
const ServerCategory kServerCategory;

}  // namespace

std::error_code ToError(ServerResult result) {
    return result == kSuccess ? std::error_code() : std::error_code(result, kServerCategory);
}

}  // namespace qxcalls

// An error of another category has no server number to give back, so it becomes kErrNotFound.
ServerResult QXResultOf(std::error_code error) {
    if (!error) return kSuccess;
    return error.category() == qxcalls::kServerCategory ? ToServerResult(error.value())
                                                        : kErrNotFound;
}
