/*
 * Reads and edits the printer forms and print devices of the container that a context names, each
 * call being one directory transaction. The exported functions hand a lambda to ReadCall,
 * ChangeCall or BeginScan, and these meet in InDefinitions, which finds the container, reads its
 * definitions, runs the lambda and writes back after a change. Two tables outlive a call: the open
 * scans, and what each context has read of each container. A change to an item that the context
 * has read is checked against the second table first, so reading before changing is what arms the
 * check.
 */
#include "client/qxpsrv/print_definitions.h"

#include <fstream>
#include <iterator>
#include <map>

#include "client/qxnet/names.h"
#include "client/qxpsrv/internal/print_call.h"
#include "network/print/definitions.h"
#include "platform/system/text.h"

using network::Access;
using network::Directory;
using network::EntryId;
using network::print::PrintDefinitions;
using network::print::PrintDevice;
using network::print::PrinterForm;

namespace {

/// Devices and modes have only a name.
qxpsrv::Scans<PrinterForm>& DefinitionScans() {
    // One table serves the scans of devices, functions, modes and forms alike, which is why a
    // single QXPSPDFENDNEXT can end a scan of any of them.
    static qxpsrv::Scans<PrinterForm> scans;
    return scans;
}

// The number of output arguments chooses between the two overloads: a scan that asks for a name
// alone gets this one, a scan of forms the one below.
int Take(const PrinterForm& item, std::string& name) {
    name = item.name;
    return kSuccess;
}

int Take(const PrinterForm& form, std::string& name, std::uint16_t& number, std::uint16_t& length,
         std::uint16_t& width) {
    name = form.name;
    number = form.number;
    length = form.length;
    width = form.width;
    return kSuccess;
}

/// A form, a function of a device or a mode of one, as a context has read it.
struct Item {
    // The letter becomes the first byte of the key in ReadItems, so the values must stay distinct.
    // A function and a mode of one device may then share a name without sharing an entry.
    enum Kind : char { kForm = 'F', kFunction = 'U', kMode = 'M' };
    Kind kind;
    std::string_view device;
    std::string_view name;
};

/// The item in the definitions, as bytes that differ when anything of it differs; none when the
/// definitions do not have it.
std::optional<std::string> StateOf(const PrintDefinitions& definitions, const Item& item) {
    // Keeps neighbouring parts apart: without it a mode that sends "AB" and "C" would give the
    // same bytes as one that sends "A" and "BC".
    constexpr char kBetween = '\0';
    if (item.kind == Item::kForm) {
        const PrinterForm* form = definitions.FindForm(item.name);
        if (!form) return std::nullopt;
        // A form "Letter" with number 3, length 66 and width 80 gives "Letter", a zero byte and
        // "3x66x80". The name is the stored one, not the one asked for, so a change of its case
        // alone also counts as a difference.
        return form->name + kBetween + std::to_string(form->number) + 'x' +
               std::to_string(form->length) + 'x' + std::to_string(form->width);
    }
    const PrintDevice* device = definitions.FindDevice(item.device);
    if (!device) return std::nullopt;
    if (item.kind == Item::kFunction) {
        const network::print::DeviceFunction* function = device->FindFunction(item.name);
        if (!function) return std::nullopt;
        return function->name + kBetween + function->sequence;
    }
    const network::print::DeviceMode* mode = device->FindMode(item.name);
    if (!mode) return std::nullopt;
    // The order of the steps and their repeats are part of the state, so moving a function within
    // the mode is a change too. The sequences behind the names are not: a new sequence changes the
    // state of the function, not of the mode.
    std::string state = mode->name;
    for (const std::string& step : mode->functions) state += kBetween + step;
    return state;
}

/// What each context has read of the definitions of each container.
class ReadItems {
public:
    void Remember(ContextHandle context, EntryId container, const Item& item,
                  const PrintDefinitions& definitions) {
        // Reading an item again replaces the earlier entry, which is how a context recovers after
        // kErrDefinitionChanged. The device and the name are copied because Item only refers to
        // the caller's text.
        Remembered& remembered = read[{context, container}][KeyOf(item)];
        remembered.kind = item.kind;
        remembered.device = item.device;
        remembered.name = item.name;
        remembered.state = StateOf(definitions, item);
    }

    /// Refuses when the context has read the item, and it is not so any longer.
    void RequireUnchanged(ContextHandle context, EntryId container, const Item& item,
                          const PrintDefinitions& definitions) const {
        // A context that has read nothing in this container has nothing to compare with, so its
        // change goes ahead unchecked.
        const auto items = read.find({context, container});
        if (items == read.end()) return;
        const auto found = items->second.find(KeyOf(item));
        // Both sides are optional, so an item that was read and has since been deleted compares
        // unequal and is refused here, before the work can look for it.
        network::Require(
            found == items->second.end() || found->second.state == StateOf(definitions, item),
            kErrDefinitionChanged);
    }

    /// After the context's own change: what it knew to be current is so again. What another
    /// workstation had changed before stays as this one read it.
    void Follow(ContextHandle context, EntryId container, const PrintDefinitions& before,
                const PrintDefinitions& after) {
        const auto items = read.find({context, container});
        if (items == read.end()) return;
        // Every remembered item is looked at, not just the one that the call named, because one
        // change can reach others: renaming a function also alters the modes that send it.
        for (auto& [key, remembered] : items->second) {
            const Item item{remembered.kind, remembered.device, remembered.name};
            // Suppose this context read a form with length 66 and another workstation then made it
            // 60. When this context adds some other form, the state before is 60 and not 66, so
            // the entry stays at 66 and a later update of the form is still refused. Had the two
            // agreed, the entry would move to the state after. An item deleted or renamed away by
            // this context is left with an empty state under its old name.
            if (remembered.state == StateOf(before, item)) remembered.state = StateOf(after, item);
        }
    }

private:
    struct Remembered {
        // The kind, device and name are kept beside the key because Follow needs them as they were
        // given to look the item up again; the key holds only their folded form.
        Item::Kind kind = Item::kForm;
        std::string device;
        std::string name;
        std::optional<std::string> state;
    };

    static std::string KeyOf(const Item& item) {
        // The cast is needed since an enumerator cannot be joined to a std::string as a character
        // can. The zero byte is added as a character, because a literal "\0" would count as empty
        // text and let device "AB" with name "C" meet device "A" with name "BC". Folding makes
        // "letter" and "LETTER" one entry, in line with how the definitions compare names.
        return static_cast<char>(item.kind) + FoldCase(item.device) + '\0' + FoldCase(item.name);
    }

    // Keyed by the container's id as well as the context, so a context that is pointed at another
    // container and back again finds what it had read in the first.
    std::map<std::pair<ContextHandle, EntryId>, std::map<std::string, Remembered>> read;
};

ReadItems& Read() {
    static ReadItems read;
    return read;
}

/// What a call does with the item that it names: remember it as read, or change it only as read.
struct Watch {
    // A call that passes no Watch gets kNone: nothing is checked beforehand and nothing new is
    // remembered. The item holds views of the call's arguments, so a Watch must not outlive the
    // call.
    enum Use { kNone, kRead, kChange } use = kNone;
    Item item{Item::kForm, {}, {}};
};

/// Runs `work(definitions)` on those of the context's container, as one transaction. With
/// Access::kWrite the definitions are written back unless the work refuses.
template <typename Work>
int InDefinitions(std::string_view call, PrintConfigMode mode, ContextHandle context, Access access,
                  Work work, const Watch& watch = {}) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string container;
    if (const DsResult result = QXDSGetContext(context, ContextKey::kNameContext, container)) {
        return result;
    }
    // These live outside the transaction because the bookkeeping after it needs the container's id
    // and both versions of the definitions.
    EntryId id = network::kNoEntry;
    PrintDefinitions before;
    PrintDefinitions after;
    const int result = network::Call(call, access, [&](network::Network& network) {
        Directory& directory = network.GetDirectory();
        id = directory.Get(network::Name::Parse(container)).id;
        // Read afresh inside the same transaction that writes, so the check below compares with
        // exactly what the change is applied to.
        before = network::print::ReadDefinitions(directory, id);
        // Comes before the work, so that a stale item is reported as changed and not as whatever
        // the work would run into, such as a name that is gone.
        if (watch.use == Watch::kChange) Read().RequireUnchanged(context, id, watch.item, before);
        // The work gets a copy; the untouched version is what Follow compares with to tell what
        // was current.
        after = before;
        work(after);
        // Reached only when the work has returned. A refusal inside it leaves the lambda earlier,
        // and nothing is stored.
        if (access == Access::kWrite) network::print::WriteDefinitions(directory, id, after);
    });
    // Only what is stored now is remembered.
    if (result) return result;
    if (watch.use == Watch::kRead) Read().Remember(context, id, watch.item, after);
    // Runs for every successful change, with or without a Watch, since adding a form or renaming a
    // device can also affect remembered items.
    if (access == Access::kWrite) Read().Follow(context, id, before, after);
    return result;
}

/// Reads the definitions; `look` does not change them.
template <typename Look>
int ReadCall(std::string_view call, PrintConfigMode mode, ContextHandle context, Look look,
             const Watch& watch = {}) {
    // InDefinitions passes a modifiable copy to any work; the callers keep to reading by taking
    // the definitions as const.
    return InDefinitions(call, mode, context, Access::kRead, look, watch);
}

template <typename Change>
int ChangeCall(std::string_view call, PrintConfigMode mode, ContextHandle context, Change change,
               const Watch& watch = {}) {
    return InDefinitions(call, mode, context, Access::kWrite, change, watch);
}

Watch Reads(Item item) {
    // The views in the item are carried along uncopied, which is enough because the Watch is used
    // up before the exported function returns.
    return {Watch::kRead, item};
}

Watch Changes(Item item) {
    return {Watch::kChange, item};
}

/// Gathers the items of the definitions of the context's container, and begins their scan.
template <typename Gather, typename... Out>
int BeginScan(std::string_view call, PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
              const Watch& watch, Gather gather, Out&... out) {
    std::vector<PrinterForm> items;
    // The items are copied out within the transaction and the scan then runs on that copy, so
    // changes made during a scan do not show up in it. The item in `watch` is remembered as soon
    // as this read succeeds, even if the scan then fails to begin.
    const int result = ReadCall(
        call, mode, context,
        [&](const PrintDefinitions& definitions) { items = gather(definitions); }, watch);
    if (result) return result;
    PrinterForm first;
    // The first item comes with the new scan. On failure the outputs are left as they were.
    if (const int begun = DefinitionScans().Begin(std::move(items), scan, first)) return begun;
    return Take(first, out...);
}

template <typename... Out>
int NextOfScan(ScanHandle scan, Out&... out) {
    PrinterForm next;
    // Works from the gathered items alone and does not go to the directory.
    if (const int result = DefinitionScans().Next(scan, next)) return result;
    return Take(next, out...);
}

template <typename Items>
std::vector<PrinterForm> Names(const Items& items) {
    std::vector<PrinterForm> names;
    for (const auto& item : items) {
        // A mode's functions are plain strings, while devices, functions and modes are structures
        // with a name. The choice must be made at compile time, because a string has no member
        // `name`. The other fields of the PrinterForm go unused: such scans take only the name.
        if constexpr (std::is_same_v<typename Items::value_type, std::string>) {
            names.push_back({.name = item});
        } else {
            names.push_back({.name = item.name});
        }
    }
    return names;
}

const PrintDevice& DeviceIn(const PrintDefinitions& definitions, std::string_view device) {
    const PrintDevice* found = definitions.FindDevice(device);
    // Leaves the surrounding work with this code, so the pointer can be used below. The reference
    // returned points into the definitions and is good only while they live, that is, within the
    // work.
    network::Require(found != nullptr, kErrNoSuchObject);
    return *found;
}

const network::print::DeviceMode& ModeIn(const PrintDefinitions& definitions,
                                         std::string_view device, std::string_view modeName) {
    // A missing device is refused by DeviceIn before the mode is looked for; both cases give the
    // same code.
    const network::print::DeviceMode* found = DeviceIn(definitions, device).FindMode(modeName);
    network::Require(found != nullptr, kErrNoSuchObject);
    return *found;
}

std::uint16_t Count(std::size_t count) {
    return static_cast<std::uint16_t>(count);
}

}  // namespace

int QXPSPDFLOCATEDBANDSETCONTEXT(PrintConfigMode mode, ContextHandle context,
                                 std::string_view printerOrQueue) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string fullName;
    // The name is completed from the context's present name context, before anything is asked of
    // the directory.
    if (const int result = qxpsrv::FullNameIn(context, printerOrQueue, fullName)) return result;
    std::string container;
    const int result = network::Call(__func__, Access::kRead, [&](network::Network& network) {
        const Directory& directory = network.GetDirectory();
        const std::optional<network::Entry> entry = directory.Find(network::Name::Parse(fullName));
        network::Require(entry.has_value(), kErrNoSuchEntry);
        // DefinitionsServing decides whose definitions apply to the entry; its full name is
        // carried out of the transaction to become the new context.
        container = directory.FullName(network::print::DefinitionsServing(*entry));
    });
    if (result) return result;
    // Done last, so a failed lookup leaves the context where it was. From here on every call with
    // this context works on the new container, as InDefinitions asks for the name context each
    // time.
    return QXDSSetContext(context, ContextKey::kNameContext, container);
}

int QXPSPDFGETFIRSTDEVICE(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                          std::string& device) {
    return BeginScan(
        __func__, mode, context, scan, {},
        [](const PrintDefinitions& definitions) { return Names(definitions.devices); }, device);
}

int QXPSPDFGETNEXTDEVICE(ScanHandle scan, std::string& device) {
    return NextOfScan(scan, device);
}

int QXPSPDFGETFIRSTMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        ScanHandle& scan, std::string& name) {
    // An empty device name gives the code that ends a scan, even before the mode is checked,
    // whereas a name that matches no device gives kErrNoSuchObject.
    if (device.empty()) return kErrNotFound;
    const auto modes = [device](const PrintDefinitions& definitions) {
        return Names(DeviceIn(definitions, device).modes);
    };
    return BeginScan(__func__, mode, context, scan, {}, modes, name);
}

int QXPSPDFGETNEXTMODE(ScanHandle scan, std::string& name) {
    return NextOfScan(scan, name);
}

int QXPSPDFGETFIRSTFORM(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                        std::string& name, std::uint16_t& number, std::uint16_t& length,
                        std::uint16_t& width) {
    // Listing the forms does not count as reading them: the Watch is empty, and only
    // QXPSPdfReadForm makes a later update or deletion subject to the check.
    return BeginScan(
        __func__, mode, context, scan, {},
        [](const PrintDefinitions& definitions) { return definitions.forms; }, name, number, length,
        width);
}

int QXPSPDFGETNEXTFORM(ScanHandle scan, std::string& name, std::uint16_t& number,
                       std::uint16_t& length, std::uint16_t& width) {
    return NextOfScan(scan, name, number, length, width);
}

int QXPSPDFENDNEXT(ScanHandle scan) {
    return DefinitionScans().End(scan);
}

int QXPSPDFGETFIRSTFUNCTION(PrintConfigMode mode, ContextHandle context, std::string_view device,
                            ScanHandle& scan, std::string& name) {
    if (device.empty()) return kErrNotFound;
    const auto functions = [device](const PrintDefinitions& definitions) {
        return Names(DeviceIn(definitions, device).functions);
    };
    return BeginScan(__func__, mode, context, scan, {}, functions, name);
}

int QXPSPDFGETNEXTFUNCTION(ScanHandle scan, std::string& name) {
    return NextOfScan(scan, name);
}

int QXPSPDFGETFIRSTMODEFUNCTION(PrintConfigMode mode, ContextHandle context,
                                std::string_view device, std::string_view modeName,
                                ScanHandle& scan, std::string& function) {
    if (device.empty() || modeName.empty()) return kErrNotFound;
    const auto steps = [&](const PrintDefinitions& definitions) {
        return Names(ModeIn(definitions, device, modeName).functions);
    };
    // Makes this the call that remembers a mode. Scan it before changing it by index, so that the
    // index is known to refer to the list that was seen.
    return BeginScan(__func__, mode, context, scan, Reads({Item::kMode, device, modeName}), steps,
                     function);
}

int QXPSPDFGETNEXTMODEFUNCTION(ScanHandle scan, std::string& function) {
    return NextOfScan(scan, function);
}

int QXPSPdfReadForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                    std::uint16_t& number, std::uint16_t& length, std::uint16_t& width) {
    return ReadCall(
        __func__, mode, context,
        [&](const PrintDefinitions& definitions) {
            const PrinterForm* form = definitions.FindForm(name);
            // A missing form leaves the work here, so the outputs keep their values and nothing is
            // remembered.
            network::Require(form != nullptr, kErrNoSuchObject);
            number = form->number;
            length = form->length;
            width = form->width;
        },
        Reads({Item::kForm, {}, name}));
}

int QXPSPdfAddForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                   std::uint16_t number, std::uint16_t length, std::uint16_t width) {
    // There is no earlier reading to check for a new form. If this context had deleted a form of
    // that name, its empty entry takes on the new state; if another workstation had deleted it,
    // the old reading stays and the form should be read again before it is updated.
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.AddForm({std::string(name), number, length, width});
    });
}

int QXPSPdfUpdateForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                      std::optional<std::string_view> newName, std::uint16_t number,
                      std::uint16_t length, std::uint16_t width) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) {
            // The number, length and width are all replaced, so a caller who wants to change one
            // must pass the others as read. Without a new name the form is given `name` again.
            definitions.UpdateForm(name,
                                   {std::string(newName.value_or(name)), number, length, width});
        },
        Changes({Item::kForm, {}, name}));
}

int QXPSPdfDeleteForm(PrintConfigMode mode, ContextHandle context, std::string_view name) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) { definitions.DeleteForm(name); },
        Changes({Item::kForm, {}, name}));
}

int QXPSPdfReadDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                      std::uint16_t& functions, std::uint16_t& modes) {
    // No Watch here: Item has no kind for a device, so renaming and deleting one are not checked
    // against an earlier reading.
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        const PrintDevice& found = DeviceIn(definitions, device);
        functions = Count(found.functions.size());
        modes = Count(found.modes.size());
    });
}

int QXPSPdfAddDevice(PrintConfigMode mode, ContextHandle context, std::string_view device) {
    return ChangeCall(__func__, mode, context,
                      [&](PrintDefinitions& definitions) { definitions.AddDevice(device); });
}

int QXPSPdfUpdateDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        std::string_view newName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        // Functions and modes remembered under the old name end up with an empty state there.
        // Under the new name they must be read again to be checked.
        definitions.RenameDevice(device, newName);
    });
}

int QXPSPdfDeleteDevice(PrintConfigMode mode, ContextHandle context, std::string_view device) {
    return ChangeCall(__func__, mode, context,
                      [&](PrintDefinitions& definitions) { definitions.DeleteDevice(device); });
}

int QXPSPdfReadFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        std::string_view name, std::string& sequence) {
    return ReadCall(
        __func__, mode, context,
        [&](const PrintDefinitions& definitions) {
            const network::print::DeviceFunction* found =
                DeviceIn(definitions, device).FindFunction(name);
            network::Require(found != nullptr, kErrNoSuchObject);
            // Copied whole as a std::string, so zero bytes within a sequence survive.
            sequence = found->sequence;
        },
        Reads({Item::kFunction, device, name}));
}

int QXPSPdfAddFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                       std::string_view name, std::string_view sequence) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        // Device gives access for changing the working copy, where DeviceIn only reads; the
        // directory sees the result when InDefinitions writes it back.
        definitions.Device(device).AddFunction(name, sequence);
    });
}

int QXPSPdfUpdateFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                          std::string_view name, std::optional<std::string_view> newName,
                          std::string_view sequence) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) {
            // The optional is passed on as it is, leaving it to UpdateFunction to keep the name
            // when none is given. Modes that this context has scanned follow the rename, so its
            // next change to them is not refused on that account.
            definitions.Device(device).UpdateFunction(name, newName, sequence);
        },
        Changes({Item::kFunction, device, name}));
}

int QXPSPdfDeleteFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                          std::string_view name) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) { definitions.Device(device).DeleteFunction(name); },
        Changes({Item::kFunction, device, name}));
}

int QXPSPdfReadMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                    std::string_view modeName, std::uint16_t& count) {
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        // Asking for the number does not remember the mode; scanning its functions does.
        count = Count(ModeIn(definitions, device, modeName).functions.size());
    });
}

int QXPSPDFSCANMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                    std::string_view modeName) {
    if (device.empty() || modeName.empty()) return kErrNotFound;
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        // Only the missing mode gives kErrNotFound. A device that does not exist is refused by
        // DeviceIn with kErrNoSuchObject.
        network::Require(DeviceIn(definitions, device).FindMode(modeName) != nullptr, kErrNotFound);
    });
}

int QXPSPdfAddMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                   std::string_view modeName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).AddMode(modeName);
    });
}

int QXPSPdfDeleteMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                      std::string_view modeName) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) { definitions.Device(device).DeleteMode(modeName); },
        Changes({Item::kMode, device, modeName}));
}

int QXPSPdfAddModeFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                           std::string_view modeName, std::string_view function, int index) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) {
            definitions.Device(device).AddModeFunction(modeName, function, index);
        },
        Changes({Item::kMode, device, modeName}));
}

int QXPSPDFDELETEMODEFUNCTION(PrintConfigMode mode, ContextHandle context, std::int32_t index,
                              std::string_view device, std::string_view modeName) {
    return ChangeCall(
        __func__, mode, context,
        [&](PrintDefinitions& definitions) {
            // Later functions move up by one, and the context's own change keeps its reading
            // current. To remove B and C from A, B, C, delete index 1 twice, without a new scan in
            // between.
            definitions.Device(device).DeleteModeFunction(modeName, index);
        },
        Changes({Item::kMode, device, modeName}));
}

int QXPSPdfImportDevice(PrintConfigMode mode, ContextHandle context,
                        const std::filesystem::path& file, std::string& device) {
    // Binary, because a sequence may hold any bytes and text mode on Windows would alter line
    // ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return kErrNoReadRights;
    // The whole file is read before the transaction begins, so a file that cannot be opened never
    // gets as far as the directory.
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad()) return kErrNoReadRights;
    std::string name;
    const int result = ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        // Parsed inside the work, so that a refusal of the file's content becomes the result of
        // the call like any other refusal.
        const PrintDevice read = PrintDevice::ReadFile(bytes);
        definitions.ImportDevice(read);
        name = read.name;
    });
    // The name is handed over only once the device is stored; after a failure the caller's text is
    // unchanged.
    if (result == kSuccess) device = name;
    return result;
}

int QXPSPdfExportDevice(PrintConfigMode mode, ContextHandle context,
                        const std::filesystem::path& file, std::string_view device) {
    std::string bytes;
    const int result = ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        // Built before the file is opened, so that an unknown device does not cost the caller an
        // existing file, which opening would empty.
        bytes = DeviceIn(definitions, device).FileBytes();
    });
    if (result) return result;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk, for one, shows in the stream's
    // state only after this. A failed open leaves its mark there too, and one test below covers
    // opening, writing and closing.
    stream.close();
    return stream ? kSuccess : kErrNoWriteRights;
}
