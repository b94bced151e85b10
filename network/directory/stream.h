#pragma once

#include <memory>

#include "network/directory/entry.h"
#include "platform/system/files.h"

namespace network {

class Directory;

/// The value of a stream attribute as a file, if the caller may read or write it. Closing stores
/// what was written, in a call named "CloseStream", unless the stream has changed meanwhile.
QX_API std::unique_ptr<File> OpenStream(const Directory& directory, EntryId entry,
                                        std::string_view attribute, StreamAccess access);

}  // namespace network
