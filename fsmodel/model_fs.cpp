#include "fsmodel/model_fs.h"

#include <algorithm>

#include "client/qxnet/objects.h"
#include "dircore/lookup.h"
#include "dircore/model_ds.h"
#include "fsmodel/paths.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// Where the server's name ends; kNowhere if the path starts with its volume.
std::size_t ServerSeparator(std::string_view path) {
    return path.substr(0, path.find(':')).find_first_of("/\\");
}

/// The server, the volume and each name in capitals, each followed by "\".
std::string Normalized(std::string_view path) {
    // Capitals leave the separators where they are.
    const std::string upper = ToUpper(path);
    std::string normal;
    normal.reserve(upper.size() + 1);
    const auto separates = [](char character) {
        return character == '\\' || character == '/' || character == ':';
    };
    for (auto name = upper.begin(); name != upper.end();) {
        const auto end = std::find_if(name, upper.end(), separates);
        if (end != name) normal.append(name, end) += '\\';
        name = end == upper.end() ? end : end + 1;
    }
    return normal;
}

}  // namespace

NModelFS::NModelFS(const NModelInit& init, std::uint32_t classType) : NModel(init) {
    SetBaseClassType(classType);
    NModelFS::MakeTitle();
}

NModelFS::Parts NModelFS::PathParts(std::string_view path) {
    const std::size_t last = path.rfind('\\');
    if (last == kNowhere || last < path.find(':')) return {GetServer(path), std::string(path), {}};
    return {GetServer(path), std::string(path.substr(0, last)), std::string(path.substr(last + 1))};
}

std::string NModelFS::GetServer(std::string_view path) {
    const std::size_t separator = ServerSeparator(path);
    return std::string(path.substr(0, separator == kNowhere ? 0 : separator));
}

std::string NModelFS::GetPathWithVolume(std::string_view path) {
    const std::size_t separator = ServerSeparator(path);
    return std::string(separator == kNowhere ? path : path.substr(separator + 1));
}

std::string NModelFS::GetDirPath(std::string_view path) {
    const std::size_t colon = path.find(':');
    return std::string(colon == kNowhere ? path : path.substr(colon + 1));
}

bool NModelFS::IsSamePath(std::string_view a, std::string_view b) {
    return Normalized(a) == Normalized(b);
}

bool NModelFS::IsWithin(std::string_view path, std::string_view directory) {
    return Normalized(path).starts_with(Normalized(directory));
}

std::string NModelFS::PathWithoutServer() const {
    return entryName.empty() ? parentDirectory : parentDirectory + '\\' + entryName;
}

std::string NModelFS::HoldingDirectory() const {
    return qxfiles::SplitLastName(PathWithoutServer()).directory;
}

std::string NModelFS::OwnName() const {
    return qxfiles::SplitLastName(PathWithoutServer()).name;
}

int NModelFS::ServerType() {
    if (serverType == NConnectionID::kUnknownServerType) serverType = Connect().ServerType();
    return serverType;
}

bool NModelFS::IsServerOfAtLeast(int type) {
    const int own = ServerType();
    return own >= type || own == NConnectionID::kUnknownServerType;
}

int NModelFS::IsValidContext(std::string& name, bool mustBeContainer) {
    std::string stored;
    if (QXDSReadObjectInfo(NModelDS::GetContextHandle(), name, &stored, nullptr) == kSuccess) {
        name = stored;
    }
    return CheckObjectOrPath(name, mustBeContainer);
}

std::string NModelFS::ResolveClass(std::string& name) {
    const WaitCursor wait;
    return FindClassOfObjectOrPath(name).value_or(std::string(classes::kUnknown));
}

int NModelFS::GetSubords(NList<NModelInit>&, const NBrowserFilterPrefs*) {
    return kSuccess;
}

int NModelFS::GetSubordsCount(std::size_t& count) {
    count = 0;
    return kSuccess;
}

int NModelFS::ListContainable(std::vector<std::string>&) {
    return kSuccess;
}

bool NModelFS::Containable(std::string_view className) {
    std::vector<std::string> classNames;
    ListContainable(classNames);
    return std::ranges::find(classNames, className) != classNames.end();
}

// As PathParts and GetPathWithVolume split the name, without copies of the parts: each file of a
// listing has a model.
void NModelFS::MakeTitle() {
    const std::string_view path = ObjectName();
    const std::size_t separator = ServerSeparator(path);
    const std::size_t last = path.rfind('\\');
    const bool hasEntry = last != kNowhere && last >= path.find(':');
    const std::string_view parent = hasEntry ? path.substr(0, last) : path;
    const std::string_view entry = hasEntry ? path.substr(last + 1) : std::string_view();
    server = AnsiToOem(path.substr(0, separator == kNowhere ? 0 : separator));
    parentDirectory = AnsiToOem(separator == kNowhere ? parent : parent.substr(separator + 1));
    entryName = AnsiToOem(entry);
    SetObjectTitle(entry.empty() ? path : entry);
}
