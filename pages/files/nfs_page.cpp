/*
 * Reads the NFS fields of one entry from its server and shows them in a dialog. SetupWindow calls
 * Retrieve, which works in two stages: the field definitions of the volume go into `fields`, then
 * their values are asked for through a temporary directory handle and stored in the same records.
 * The edits are then filled by looking the fields up by name through Text. A failure at either
 * stage ends the reading without a message, and what was read before it is still shown.
 */
#include "pages/files/nfs_page.h"

#include <array>

#include "client/qxcalls/files/paths.h"
#include "client/qxspace/name_space_info.h"
#include "fsmodel/entry_model.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"

using namespace nfs_page;

namespace qxpagesc {
namespace {

constexpr std::size_t kBufferSize = 256;
constexpr std::uint32_t kSymbolicLink = 0xA000;
constexpr std::uint32_t kTypeMask = 0xF000;

/// A directory handle that is given back.
class TemporaryHandle {
public:
    TemporaryHandle(ConnectionHandle connection, std::string_view directory)
        : connection(connection) {
        // A result other than success leaves no handle, so Get answers kNoDirectoryHandle and the
        // destructor has nothing to give back.
        if (QXAllocTemporaryDirectoryHandle(connection, kNoDirectoryHandle, directory, handle))
            handle = kNoDirectoryHandle;
    }
    ~TemporaryHandle() {
        if (handle != kNoDirectoryHandle) QXDeallocateDirectoryHandle(connection, handle);
    }
    // A copy would give the same handle back twice.
    TemporaryHandle(const TemporaryHandle&) = delete;
    TemporaryHandle& operator=(const TemporaryHandle&) = delete;

    DirectoryHandle Get() const { return handle; }

private:
    ConnectionHandle connection;
    DirectoryHandle handle = kNoDirectoryHandle;
};

}  // namespace

NNFSInformationDialog::NNFSInformationDialog(TWindowsObject* parent, NModelFSEntry& model)
    : MpewDialog(parent, kTemplate), model(model) {}

void NNFSInformationDialog::Retrieve() {
    const NConnectionID connection = model.Connect();
    if (!connection.IsValid()) return;
    const VolumeNumber volume = model.VolumeNumber();

    std::array<std::uint8_t, kBufferSize> buffer{};
    std::size_t total = 0;
    std::uint32_t iteration = 0;
    for (bool first = true;; first = false) {
        std::uint16_t count = 0;
        const ServerResult result =
            QXGetNSSpecificFormat(connection, volume, NameSpace::kNfs, buffer, count, iteration);
        if (result != kSuccess && result != kNSMoreData) return;
        ParseNfsDefinitions(buffer, count, first, fields, first ? &total : nullptr);
        // `total` comes with the first buffer only and bounds the list through all later ones.
        if (fields.size() > total) fields.resize(total);
        // A buffer without definitions ends the loop too, even if fewer than `total` have come.
        if (result == kSuccess || fields.size() == total || count == 0) break;
    }

    const TemporaryHandle directory(connection, model.HoldingDirectory());
    if (directory.Get() == kNoDirectoryHandle) return;
    // Each request names as many fields as fit, and one that is answered in part is asked again
    // for the rest.
    std::vector<NfsField*> unread;
    // These point into `fields`, which must not grow or shrink from here on.
    for (NfsField& field : fields) unread.push_back(&field);
    while (!unread.empty()) {
        const std::size_t asked = std::min(unread.size(), kFieldsPerRequest);
        // The same buffer brought the last reply. Clearing it also supplies the closing 0: two
        // identifiers fill bytes 0 to 7, and zeros follow.
        buffer.fill(0);
        for (std::size_t index = 0; index < asked; ++index) {
            const std::uint32_t id = unread[index]->id;
            for (std::size_t byte = 0; byte < 4; ++byte)
                buffer[index * 4 + byte] = static_cast<std::uint8_t>(id >> (8 * byte));
        }
        std::uint16_t count = 0;
        const ServerResult result = QXRetrieveNSSpecificInfo(
            connection, directory.Get(), model.OwnName(), NameSpace::kNfs, buffer, count);
        if (result != kSuccess && result != kNSMoreData) return;
        const std::size_t read = ParseNfsValues(buffer, count, std::span(unread).first(asked));
        // Without this, a reply that yields no value would be asked for again without end.
        if (read == 0) return;
        unread.erase(unread.begin(), unread.begin() + static_cast<std::ptrdiff_t>(read));
    }
}

std::string NNFSInformationDialog::Text(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &NfsField::name);
    return field == fields.end() ? std::string() : NfsFieldText(*field);
}

void NNFSInformationDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    Retrieve();
    for (const auto& [edit, name] : kFields) SetItemText(edit, Text(name));

    const auto mode = std::ranges::find(fields, "Mode", &NfsField::name);
    // Only the type bits count: 0xA1FF masked with 0xF000 gives 0xA000, a link, while 0x81A4 gives
    // 0x8000, which is none.
    const bool link = mode != fields.end() && mode->value &&
                      (NfsNumber(*mode->value) & kTypeMask) == kSymbolicLink;
    const std::string target = link ? Text("Symbolic Link") : std::string();
    SetItemText(kSymbolicLinkEdit, target);
    EnableItems({kSymbolicLinkEdit, kSymbolicLinkLabel}, !target.empty());
}

}  // namespace qxpagesc
