// Serves the server paths of "platform/system/files.h" for as long as this library is loaded.

#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/internal/server_error.h"
#include "client/qxcalls/files/internal/server_file.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/file_rights.h"

namespace qxcalls {
namespace {

// Both writing modes ask for read access as well, so a file opened by either can be read back
// through the same handle. Only kCreate may replace a file that exists.
OpenRecord RecordFor(OpenMode mode) {
    if (mode == OpenMode::kRead) return {};
    return {.action = mode == OpenMode::kCreate ? OpenAction::kCreateOrReplace : OpenAction::kOpen,
            .access = kOpenRead | kOpenWrite};
}

/// Attaches to the path's server if need be, and gives the outcome of `work(connection)`.
template <typename Work>
std::error_code OnServerOf(std::string_view path, Work&& work) {
    // Tested first, so a path with wildcards fails without attaching to a server.
    if (network::HasWildcards(path)) return ToError(kErrWildcardInName);
    ConnectionHandle connection = kNoConnection;
    // Attaching is a call of its own that ends before the work starts; the work then makes its
    // calls with the handle left in `connection`.
    const int attached = network::Call("QXRedirect", Access::kRead, [&](Network& network) {
        connection = network.Topic<network::Connections>().Open(ServerPath(path).server).handle;
    });
    // If attaching failed, the work does not run and the network's code is turned into a server
    // result first, so callers meet one kind of error.
    return ToError(attached == kSuccess ? work(connection) : ToServerResult(attached));
}

class Redirector final : public FileSystem {
public:
    Redirector() { SetRedirector(this); }
    ~Redirector() override { SetRedirector(nullptr); }

    Result<std::unique_ptr<File>> Open(std::string_view path, OpenMode mode) override {
        const OpenRecord record = RecordFor(mode);
        const auto open = [&](const FileServer& server) {
            return OpenOrCreate(server, server.FindParent(kNoDirectoryHandle, path),
                                NameSpace::kDos, Fork::kData, record);
        };
        // OpenCall fills this only when the whole call succeeds, so a failed opening hands over no
        // file.
        std::unique_ptr<File> file;
        const std::error_code error = OnServerOf(path, [&](ConnectionHandle connection) {
            return OpenCall("QXOpenFile", connection, record, file, open);
        });
        if (error) return error;
        return file;
    }

    std::error_code Remove(std::string_view path) override {
        return OnServerOf(path, [&](ConnectionHandle connection) {
            return QXIntEraseFiles(connection, kNoDirectoryHandle, path, kSearchAllFiles);
        });
    }

    Result<std::uint8_t> Attributes(std::string_view path) override {
        std::uint8_t attributes = 0;
        const auto read = [&](const FileServer& server) {
            const auto [session, node] = server.Find(kNoDirectoryHandle, path, kErrNotFound);
            // An entry that the user may not see gives the same code as one that is missing, so
            // the answer does not reveal that it exists.
            Require(IsVisible(session, node), kErrNotFound);
            // Keeps the low eight bits only: 0x10021 would come back as 0x21.
            attributes = static_cast<std::uint8_t>(node.attributes);
        };
        const std::error_code error = OnServerOf(path, [&](ConnectionHandle connection) {
            return FileCall("QXGetFileAttributes", connection, Access::kRead, read);
        });
        if (error) return error;
        return attributes;
    }

    std::error_code SetAttributes(std::string_view path, std::uint8_t attributes) override {
        return OnServerOf(path, [&](ConnectionHandle connection) {
            return QXSetFileAttributes(connection, kNoDirectoryHandle, path, kSearchEverything,
                                       attributes);
        });
    }
};

// Constructing this object as the library loads registers it, and destroying it clears the
// registration; nothing refers to it by name.
Redirector redirector;

}  // namespace
}  // namespace qxcalls
