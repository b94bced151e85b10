#include "schema/mail/mail_base.h"

#include <algorithm>

#include "client/qxnet/objects.h"
#include "dircore/model_ds.h"
#include "dircore/servers/connection_id.h"
#include "platform/system/text.h"
#include "schema/models/user.h"

namespace mail {
namespace {

constexpr std::string_view kDefaultVolume = "SYS";

}  // namespace

bool IsValidMailboxId(std::string_view id) {
    constexpr std::string_view kForbidden = ".*?\\/:;,[]<>|+=\" ";
    return !id.empty() && id.size() <= kMaxMailboxIdBytes && IsValidUtf8(id) &&
           id.find_first_of(kForbidden) == std::string_view::npos &&
           std::ranges::none_of(id, [](char byte) { return std::uint8_t(byte) < 0x20; });
}

std::vector<DsValue> ValuesOf(std::string_view object, std::string_view attribute) {
    std::vector<DsValue> values;
    if (ReadAttributeValues(NModelDS::context, object, attribute, values) != kSuccess) return {};
    return values;
}

std::string FirstText(std::string_view object, std::string_view attribute) {
    const std::vector<DsValue> values = ValuesOf(object, attribute);
    const auto* text = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
    return text ? *text : std::string();
}

std::string MailBase::Mailbox(std::string_view id) const {
    return Users() + "\\" + ToUpper(id);
}

std::optional<MailBase> ReadMailBase(std::string_view messagingServer) {
    const std::vector<DsValue> locations = ValuesOf(messagingServer, "Messaging Database Location");
    const auto* location = locations.empty() ? nullptr : std::get_if<Path_T>(&locations.front());
    if (!location || location->volumeName.empty()) return std::nullopt;

    const std::vector<DsValue> names = ValuesOf(location->volumeName, "Host Resource Name");
    const auto* last = names.empty() ? nullptr : std::get_if<std::string>(&names.back());
    const std::string volume = last && !last->empty() ? *last : std::string(kDefaultVolume);

    std::string path = location->path;
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    if (!path.empty() && path.front() != '\\' && path.front() != '/') path.insert(0, "\\");
    return MailBase{.path = ToUpper(volume + ":" + path), .database = *location};
}

ConnectionHandle ConnectToHost(std::string_view messagingServer) {
    const NConnectionID connection(ModelDSUSER::GetKVBJWRServerName(messagingServer));
    return connection.IsValid() ? connection.ConnID() : kNoConnection;
}

}  // namespace mail
