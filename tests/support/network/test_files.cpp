#include "tests/support/network/test_files.h"

#include <algorithm>
#include <limits>

#include "network/network.h"
#include "network/volumes/contents.h"
#include "network/volumes/directory_handles.h"
#include "network/volumes/entries.h"
#include "network/volumes/extended_attributes.h"
#include "network/volumes/file_rights.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/server_path.h"
#include "network/volumes/space.h"
#include "platform/system/format.h"

using namespace network;

namespace {

using Session = const VolumeSession&;

template <typename Work>
void OnServer(Network& network, std::string_view name, Work&& work) {
    Transaction transaction(network.GetStore(), Access::kWriteUnsynced);
    work(network, Servers(network).Get(name));
    transaction.Commit();
}

template <typename Work>
void OnVolume(Network& network, std::string_view path, Work&& work) {
    const ServerPath parts(path);
    OnServer(network, parts.server, [&](Network& network, const Server& server) {
        work(SystemSession(network, server, parts.volume));
    });
}

template <typename Work>
auto Look(Network& network, std::string_view path, Work&& work) {
    std::invoke_result_t<Work, Session, const Node&> result{};
    OnVolume(network, path,
             [&](Session session) { result = work(session, Follow(session, path)); });
    return result;
}

std::vector<Node> ChildrenOf(Session session, const Node& directory,
                             std::initializer_list<NodeKind> kinds = {NodeKind::kDirectory,
                                                                      NodeKind::kFile}) {
    std::vector<Node> children;
    for (const NodeKind kind : kinds) {
        for (auto child = NextChild(session, directory.Id(), kind); child;
             child = NextChild(session, directory.Id(), kind, child->Id())) {
            children.push_back(*child);
        }
    }
    return children;
}

TestFiles::Texts NamesBelow(Session session, const Node& directory, bool wholeTree) {
    TestFiles::Texts names;
    for (const Node& child : ChildrenOf(session, directory)) {
        const std::string name = child.IsDirectory() ? child.name + "/" : child.name;
        names.push_back(name);
        if (!wholeTree) continue;
        for (const std::string& below : NamesBelow(session, child, true)) {
            names.push_back(name + below);
        }
    }
    std::ranges::sort(names);
    return names;
}

void RemoveTree(Session session, Node node) {
    for (const Node& child : ChildrenOf(session, node)) RemoveTree(session, child);
    node.attributes &= ~(kFileAttrReadOnly | kFileAttrDeleteInhibit | kFileAttrTransactional);
    node.IsDirectory() ? DeleteDirectory(session, node) : EraseFile(session, node);
}

}  // namespace

Network& TestFiles::Program() const {
    return program ? *program : Network::Current();
}

bool TestFiles::Exists(std::string_view path) const {
    try {
        Info(path);
        return true;
    } catch (const Refusal& refusal) {
        if (refusal.Code() != kErrInvalidPath) throw;
        return false;
    }
}

std::string TestFiles::Read(std::string_view path, Fork fork) const {
    return Look(Program(), path, [&](Session session, const Node& file) {
        const FileStream stream = fork == Fork::kData ? FileStream::kData : FileStream::kResource;
        std::string contents(LengthOf(file, stream), '\0');
        ReadContents(session, file, stream, 0, contents);
        return contents;
    });
}

QXENTRY_INFO TestFiles::Info(std::string_view path) const {
    return Look(Program(), path, [](Session, const Node& node) -> QXENTRY_INFO { return node; });
}

std::string TestFiles::Name(std::string_view path, NameSpace space) const {
    return Look(Program(), path,
                [&](Session session, const Node& node) { return NameIn(session, node, space); });
}

TestFiles::Texts TestFiles::List(std::string_view directory) const {
    return Look(Program(), directory,
                [](Session session, const Node& node) { return NamesBelow(session, node, false); });
}

TestFiles::Texts TestFiles::Tree(std::string_view directory) const {
    return Look(Program(), directory,
                [](Session session, const Node& node) { return NamesBelow(session, node, true); });
}

TestFiles::Texts TestFiles::Deleted(std::string_view directory) const {
    return Look(Program(), directory, [](Session session, const Node& node) {
        Texts names;
        for (const Node& file : ChildrenOf(session, node, {NodeKind::kDeletedFile})) {
            names.push_back(file.name);
        }
        return names;
    });
}

std::map<ObjectId, FileRights> TestFiles::Trustees(std::string_view path) const {
    return Look(Program(), path, [](Session session, const Node& node) {
        std::map<ObjectId, FileRights> trustees;
        for (const auto [id, rights] :
             network::Trustees(session, node, 0, std::numeric_limits<int>::max())) {
            trustees[id] = rights;
        }
        return trustees;
    });
}

std::map<std::string, std::string> TestFiles::ExtendedAttributes(std::string_view path) const {
    return Look(Program(), path, [](Session session, const Node& node) {
        std::map<std::string, std::string> attributes;
        for (auto each = NextExtendedAttribute(session, node, ""); each;
             each = NextExtendedAttribute(session, node, each->key)) {
            attributes[each->key] = each->value;
        }
        return attributes;
    });
}

FinderInfo TestFiles::Finder(std::string_view path) const {
    return Look(Program(), path, [](Session, const Node& node) { return node.finderInfo; });
}

std::uint32_t TestFiles::Limit(std::string_view volume, ObjectId object) const {
    return Look(Program(), volume,
                [&](Session session, const Node&) { return LimitOf(session, object); });
}

std::size_t TestFiles::OpenHandles() const {
    return Network::Current().Topic<DirectoryHandles>().Count();
}

void TestFiles::MakeDirectory(std::string_view path) {
    OnVolume(Program(), path, [&](Session session) { MakeDirectories(session, path); });
}

std::string TestFiles::Write(std::string_view path, std::string_view contents,
                             std::uint32_t attributes, NameSpace space) {
    std::string dosPath = ServerPath(path).server + "/";
    OnVolume(Program(), path, [&](Session session) {
        dosPath += PathOf(session, PutFile(session, path, contents, attributes, space));
    });
    return dosPath;
}

void TestFiles::WriteMany(std::string_view directory, int count) {
    OnVolume(Program(), directory, [&](Session session) {
        const Node parent = MakeDirectories(session, directory);
        for (int number = 0; number < count; ++number) {
            CreateEntry(session, parent, NameSpace::kDos, Format("F%07d", number), 0);
        }
    });
}

void TestFiles::WriteResourceFork(std::string_view path, std::string_view contents) {
    Do(path, [&](Session session, Node& file) {
        SetLength(session, file, FileStream::kResource, 0);
        WriteContents(session, file, FileStream::kResource, 0, contents);
    });
}

void TestFiles::SetExtendedAttribute(std::string_view path, std::string_view key,
                                     std::string_view value) {
    Do(path, [&](Session session, Node& node) {
        network::SetExtendedAttribute(session, node, {std::string(key), std::string(value)});
    });
}

void TestFiles::Change(std::string_view path, std::uint32_t mask, const QXENTRY_INFO& values) {
    Do(path, [&](Session session, Node& node) { ModifyEntry(session, node, mask, values); });
}

void TestFiles::Grant(std::string_view path, ObjectId trustee, FileRights rights) {
    Do(path, [&](Session session, Node& node) { SetTrustee(session, node, {trustee, rights}); });
}

void TestFiles::Remove(std::string_view path) {
    Do(path, RemoveTree);
}

void TestFiles::SetLimit(std::string_view volume, ObjectId object, std::uint32_t units) {
    OnVolume(Program(), volume,
             [&](Session session) { network::SetLimit(session, object, units); });
}

void TestFiles::AddVolume(std::string_view server, const VolumeSettings& settings) {
    OnServer(Program(), server,
             [&](Network& network, const Server& host) { Volumes(network, host).Add(settings); });
}

void TestFiles::Dismount(std::string_view volume) {
    const ServerPath parts(volume);
    OnServer(Program(), parts.server, [&](Network& network, const Server& host) {
        Volumes(network, host).SetMounted(parts.volume, false);
    });
}

void TestFiles::Do(std::string_view path, const std::function<void(Session, Node&)>& work) const {
    OnVolume(Program(), path, [&](Session session) {
        Node node = Follow(session, path);
        work(session, node);
    });
}
