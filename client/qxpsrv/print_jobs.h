#pragma once

// The print job configurations of users and containers. An object may use its own and those of
// the containers above it, and has one of them as its default. Results are a server's codes, or
// the directory's; kErrNoSuchProperty when there is no such configuration, kErrNotFound after the
// last of a scan. Owners are full names, which a scan spells without types and after a ".".

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/print_job_record.h"
#include "client/qxnet/context.h"
#include "client/qxpsrv/internal/scans.h"
#include "client/qxpsrv/print_config.h"

/// Where the configurations are kept. Only the directory keeps them here.
enum class JobDatabase : int { kDirectory = 2 };

/// In characters.
inline constexpr std::size_t kMaxJobNameLength = 32;
/// A scan's flags for the object's default configuration; 0 for any other.
inline constexpr std::uint32_t kJobIsDefault = 0x0001;

/// The values of a new configuration: one copy to LPT1, a byte stream with a form feed, a banner,
/// tabs of 8, a timeout of 5 seconds, and no device or mode.
QX_API void QXPSJOBINIT(PrintJobRecord& record);

/// The version of the object's store; a store is brought to the current one, 4.1, when written.
QX_API int QXPSJOBGETDATABASEVERSION(PrintConfigMode mode, ContextHandle context,
                                     JobDatabase database, std::string_view object,
                                     std::uint8_t& major, std::uint8_t& minor);

/// Begins a scan of the configurations that the object `owner` names may use: its own, then those
/// of each container above it that the user may read. `owner` receives the first one's owner.
QX_API int QXPSJOBGETFIRSTJOB(PrintConfigMode mode, ContextHandle context, JobDatabase database,
                              ScanHandle& scan, std::string& owner, std::string& name,
                              std::uint32_t& flags);
QX_API int QXPSJOBGETNEXTJOB(ScanHandle scan, std::string& owner, std::string& name,
                             std::uint32_t& flags);
/// Ends a scan whose first call succeeded.
QX_API int QXPSJOBENDNEXTJOB(ScanHandle scan);

QX_API int QXPSJOBREAD(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                       std::string_view name, PrintJobRecord& record);
/// Adds the configuration, or replaces the owner's one of that name. Needs the right to write the
/// owner's "Print Job Configuration"; the name has 1 to 32 characters. One that this context has
/// read and another workstation has changed since is refused with kErrDefinitionChanged, and so is
/// one that a listing of the owner's configurations through this context did not show, when another
/// workstation has added it since.
QX_API int QXPSJOBWRITE(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                        std::string_view name, const PrintJobRecord& record);
/// A configuration that is the owner's own default is that no longer.
QX_API int QXPSJOBDELETE(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                         std::string_view name);

QX_API int QXPSJOBGETDEFAULT(PrintConfigMode mode, ContextHandle context, JobDatabase database,
                             std::string_view object, std::string& name, PrintJobRecord& record);
/// The object's default becomes the configuration of that name and owner, which is the object or a
/// container above it. An empty name leaves the object without one.
QX_API int QXPSJOBSETDEFAULT(PrintConfigMode mode, ContextHandle context, std::string_view object,
                             std::string_view name, std::string_view owner);
