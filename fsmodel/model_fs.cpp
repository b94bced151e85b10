/*
 * Splits the path that names a model into server, parent directory and entry, and puts these
 * together again for calls to the server. MakeTitle does the splitting, first from the
 * constructor, and the path getters work from the stored parts. Paths are compared name by name
 * through Names, so the kind and number of separators do not matter. The default answers about
 * subordinates describe a leaf, for derived models to override.
 */
#include "fsmodel/model_fs.h"

#include <algorithm>
#include <optional>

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
    // Only the text before the colon is searched, so "SYS:PUBLIC/X" has no server although it
    // holds a slash. Without a colon the whole path is searched.
    return path.substr(0, path.find(':')).find_first_of("/\\");
}

/// The server, the volume and each name of a path, one after the other.
class Names {
public:
    // Only a view is kept, so the text must outlive this object; CompareNames holds its
    // capitalised copies in variables for that reason.
    explicit Names(std::string_view path) : rest(path) {}

    std::optional<std::string_view> Next() {
        const auto separates = [](char character) {
            return character == '\\' || character == '/' || character == ':';
        };
        // A run of separators is skipped as one, so "SYS:\PUBLIC" and "SYS:PUBLIC\" both give SYS
        // and PUBLIC, with no empty name.
        const auto name = std::ranges::find_if_not(rest, separates);
        if (name == rest.end()) return std::nullopt;
        const auto end = std::find_if(name, rest.end(), separates);
        const std::string_view found(name, end);
        rest = {end, rest.end()};
        return found;
    }

private:
    std::string_view rest;
};

/// Whether a path, in capitals, names the same entry as another, one below it, or neither.
enum class NamesOf : std::uint8_t { kOther, kBelow, kSame };

// Whole names are compared, not prefixes: "S/SYS:A\B" lies below "s\sys:a", but "S/SYS:AB" does
// not. If `other` holds no names, a path that has one counts as below it.
NamesOf CompareNames(std::string_view path, std::string_view other) {
    // Capitals leave the separators where they are.
    const std::string upper = ToUpper(path);
    const std::string upperOther = ToUpper(other);
    Names names(upper);
    Names wanted(upperOther);
    while (const std::optional<std::string_view> name = wanted.Next()) {
        // A path that runs out first gives an empty optional here, which differs from the wanted
        // name and so ends in kOther.
        if (names.Next() != name) return NamesOf::kOther;
    }
    return names.Next() ? NamesOf::kBelow : NamesOf::kSame;
}

}  // namespace

NModelFS::NModelFS(const NModelInit& init, std::uint32_t classType) : NModel(init) {
    SetBaseClassType(classType);
    // Overrides in derived classes are not reached during construction, and the qualified name
    // makes that plain.
    NModelFS::MakeTitle();
}

NModelFS::Parts NModelFS::PathParts(std::string_view path) {
    const std::size_t last = path.rfind('\\');
    // A backslash before the colon only ends the server's name, as in "SRV\SYS:PUBLIC", which has
    // no entry. Without a colon, find gives the largest value, so there is no entry either.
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
    return CompareNames(a, b) == NamesOf::kSame;
}

bool NModelFS::IsWithin(std::string_view path, std::string_view directory) {
    return CompareNames(path, directory) != NamesOf::kOther;
}

std::string NModelFS::PathWithoutServer() const {
    return entryName.empty() ? parentDirectory : parentDirectory + '\\' + entryName;
}

// The path is split at backslashes only, so the entry of "SYS:A\B/C" is "B/C". Such a name has to
// be split again at its last separator, which gives "SYS:A\B" and "C".
bool NModelFS::HoldsOwnNameAlone() const {
    return !entryName.empty() && entryName.find_first_of("\\/:") == std::string::npos;
}

std::string NModelFS::HoldingDirectory() const {
    if (HoldsOwnNameAlone()) return parentDirectory;
    return qxfiles::SplitLastName(PathWithoutServer()).directory;
}

std::string NModelFS::OwnName() const {
    if (HoldsOwnNameAlone()) return entryName;
    return qxfiles::SplitLastName(PathWithoutServer()).name;
}

int NModelFS::ServerType() {
    // A known type is kept, but an unknown one is asked for again at the next call, so a server
    // that comes back is noticed.
    if (serverType == NConnectionID::kUnknownServerType) serverType = Connect().ServerType();
    return serverType;
}

bool NModelFS::IsServerOfAtLeast(int type) {
    const int own = ServerType();
    return own >= type || own == NConnectionID::kUnknownServerType;
}

int NModelFS::IsValidContext(std::string& name, bool mustBeContainer) {
    std::string stored;
    // When the directory knows the name, its stored spelling replaces what was typed. Otherwise
    // the name stays as it is, since it may still be a path.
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
    // Goes through the virtual list, so a derived class that overrides ListContainable gets a
    // matching answer here.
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
    // The parts are kept in OEM characters, while the title below stays in those of the object's
    // name.
    server = AnsiToOem(path.substr(0, separator == kNowhere ? 0 : separator));
    // The separator lies before the colon and `parent` reaches at least up to the colon, so this
    // cut stays within the text.
    parentDirectory = AnsiToOem(separator == kNowhere ? parent : parent.substr(separator + 1));
    entryName = AnsiToOem(entry);
    SetObjectTitle(entry.empty() ? path : entry);
}
