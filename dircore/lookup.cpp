#include "dircore/lookup.h"

#include "client/qxnet/objects.h"
#include "dircore/contexts.h"
#include "dircore/model_ds.h"
#include "dircore/names.h"
#include "dircore/servers/server_path.h"
#include "framework/messages.h"
#include "resources/dircore/strings.h"

namespace {

constexpr int kErrNeitherObjectNorPath = -1;

}  // namespace

std::string StoredSpelling(std::string_view name) {
    const DsContext context;
    std::string stored;
    if (IsRootName(NameOrRoot(name)) ||
        UseFullNames(context, 0, kContextFollowAliases) != kSuccess ||
        QXDSReadObjectInfo(context, name, &stored, nullptr) != kSuccess) {
        return std::string(name);
    }
    return stored;
}

std::optional<std::string> FindClassOfObjectOrPath(std::string& name) {
    DsObjectInfo info;
    if (QXDSReadObjectInfo(NModelDS::context, NameOrRoot(name), nullptr, &info) == kSuccess) {
        return info.baseClass;
    }

    auto kind = ServerPath::Kind::kMissing;
    if (const auto path = ServerPath::Parse(name)) path->Find(kind);
    if (kind == ServerPath::Kind::kDirectory) return std::string(classes::kDirectory);
    if (kind == ServerPath::Kind::kFile) return std::string(classes::kFile);
    return std::nullopt;
}

std::string ClassOfObjectOrPath(std::string& name) {
    if (const auto found = FindClassOfObjectOrPath(name)) return *found;
    ShowInformation({str::kClassNotFound, name});
    return std::string(classes::kUnknown);
}

int CheckObjectOrPath(std::string& name, bool mustBeContainer) {
    const DsContext context;
    DsObjectInfo info;
    if (UseFullNames(context, kContextFollowAliases) == kSuccess &&
        QXDSReadObjectInfo(context, NameOrRoot(name), nullptr, &info) == kSuccess) {
        const bool holdsOthers = info.IsContainer() || info.baseClass == classes::kVolume;
        return holdsOthers || !mustBeContainer ? kSuccess : kContextUnsuitable;
    }

    const auto path = ServerPath::Parse(name);
    if (!path) return kErrNeitherObjectNorPath;
    auto kind = ServerPath::Kind::kMissing;
    if (const ServerResult result = path->Find(kind)) return result;
    const bool suitable = kind == ServerPath::Kind::kDirectory ||
                          (kind == ServerPath::Kind::kFile && !mustBeContainer);
    return suitable ? kSuccess : kContextUnsuitable;
}
