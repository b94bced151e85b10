#include "dircore/move/moved_container.h"

#include <chrono>
#include <thread>

#include "client/qxnet/objects.h"
#include "dircore/errors.h"
#include "dircore/move/alias_trustees.h"
#include "framework/cancel_operation_dialog.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "resources/dircore/strings.h"

namespace qxdirkit {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

bool IsMissing(std::string_view name) {
    const auto nameItself = ScopedContextSetting::StopAtAliases(NModelDS::context);
    return QXDSReadObjectInfo(NModelDS::context, name, nullptr, nullptr) == kErrNoSuchEntry;
}

}  // namespace

MovedContainer::MovedContainer(NModel& container, bool wantsAlias)
    : oldName(container.ObjectName()), className(container.BaseClass()), wantsAlias(wantsAlias) {
    auto* const object = dynamic_cast<NModelDS*>(&container);
    if (wantsAlias && object && object->GetACL(trustees) < kSuccess) {
        ShowInformation({str::kCannotReadTrusteesForAlias, oldName});
    }
}

void MovedContainer::LeaveAlias(TWindowsObject& dialog, std::string_view destination,
                                const std::string& user) const {
    if (!wantsAlias) return;
    const std::string newName = JoinName(MakeShortName(oldName), destination);
    if (WaitForMove(dialog, newName)) ::LeaveAlias(oldName, newName, className, trustees, user);
}

/// Waiting cures only two things: that the object has not arrived yet, and that its old name is
/// still taken. So the alias is tried once, when neither holds.
bool MovedContainer::WaitForMove(TWindowsObject& dialog, const std::string& newName) const {
    const auto hasArrived = [&] { return !IsMissing(newName) && IsMissing(oldName); };
    if (hasArrived()) return true;

    bool cancelled = false;
    NCancelOperationDialog progress(&dialog, ResourceString(str::kCancelAliasCaption),
                                    ResourceString(str::kWaitingForMove, newName), cancelled);
    if (!progress.Create()) return false;
    NSpinningCursor cursor;
    while (!cancelled && !hasArrived()) {
        std::this_thread::sleep_for(kPollInterval);
        cursor.Spin();
        progress.Yield();
    }
    return !cancelled;
}

}  // namespace qxdirkit
