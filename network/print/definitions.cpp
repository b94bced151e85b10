/*
 * Keeps the printer forms and print devices of a container, which are stored together as one byte
 * stream in a directory attribute. A caller decodes the stream with ReadDefinitions, edits the
 * result through methods that check names, ranges and duplicates, and stores it whole with
 * WriteDefinitions. A single device can also travel as a file of its own. Such a file is rebuilt
 * through the same editing methods when read, so it has to meet the same rules.
 */
#include "network/print/definitions.h"

#include <algorithm>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/print/bytes.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network::print {
namespace {

// Widths of the numbers in the stream: two bytes for counts and form fields, four for the
// signature. Changing either makes stored definitions unreadable.
constexpr int kWord = 2;
constexpr int kLong = 4;
/// The first bytes of the stream, so that other contents are not taken for definitions.
constexpr std::uint32_t kSignature = 0x31464450;
/// And those of a file of one device.
constexpr std::uint32_t kFileSignature = 0x31564450;

// Names that differ only in case are the same name in every lookup and duplicate check here.
bool Same(std::string_view a, std::string_view b) {
    return EqualsIgnoringCase(a, b);
}

template <typename Items>
auto FindNamed(Items& items, std::string_view name) {
    return std::ranges::find_if(items, [name](const auto& item) { return Same(item.name, name); });
}

template <typename Items>
auto& NamedIn(Items& items, std::string_view name) {
    // The reference returned is lost when the list grows or an item is erased.
    const auto found = FindNamed(items, name);
    Require(found != items.end(), kErrNoSuchObject);
    return *found;
}

void RequireName(std::string_view name, std::size_t longest) {
    // The limit counts characters, not bytes, so an accented letter that takes two bytes in UTF-8
    // counts once.
    Require(!name.empty() && IsValidUtf8(name) && CharacterCount(name) <= longest,
            kErrInvalidParameter);
}

void RequireDefinitionName(std::string_view name) {
    RequireName(name, kLongestDefinitionName);
}

void RequireSequence(std::string_view sequence) {
    // Measured in bytes and not checked as text, since a sequence may hold arbitrary control
    // codes.
    Require(!sequence.empty() && sequence.size() <= kLongestSequence, kErrInvalidParameter);
}

void RequireForm(const PrinterForm& form) {
    RequireName(form.name, kLongestFormName);
    Require(form.number <= kHighestFormNumber && form.length >= 1 && form.length <= kLongestForm &&
                form.width >= 1 && form.width <= kWidestForm,
            kErrInvalidParameter);
}

/// Refuses a name that another item than `self` has.
template <typename Items>
void RequireFree(const Items& items, std::string_view name,
                 const typename Items::value_type* self = nullptr) {
    const auto found = FindNamed(items, name);
    // Passing the item itself as `self` lets it keep its name or change only the case, such as
    // Laser to LASER.
    Require(found == items.end() || &*found == self, kErrObjectExists);
}

void WriteFunctions(ByteWriter& writer, const std::vector<DeviceFunction>& functions) {
    writer.Number(static_cast<std::uint32_t>(functions.size()), kWord);
    for (const auto& [name, sequence] : functions) {
        writer.Text(name);
        writer.Text(sequence);
    }
}

void WriteModes(ByteWriter& writer, const std::vector<DeviceMode>& modes) {
    writer.Number(static_cast<std::uint32_t>(modes.size()), kWord);
    for (const auto& [name, functions] : modes) {
        writer.Text(name);
        writer.Number(static_cast<std::uint32_t>(functions.size()), kWord);
        for (const std::string& function : functions) writer.Text(function);
    }
}

// ReadDevice reads these parts back in the same order, so the two must change together.
void WriteDevice(ByteWriter& writer, const PrintDevice& device) {
    writer.Text(device.name);
    WriteFunctions(writer, device.functions);
    WriteModes(writer, device.modes);
}

// Checks only that the bytes are there, not that names are valid or unique. A count that is too
// high ends in a refusal when the reader runs out of bytes.
PrintDevice ReadDevice(ByteReader& reader) {
    PrintDevice device;
    device.name = reader.Text();
    for (std::uint32_t functions = reader.Number(kWord); functions > 0; --functions) {
        DeviceFunction& function = device.functions.emplace_back();
        function.name = reader.Text();
        function.sequence = reader.Text();
    }
    for (std::uint32_t modes = reader.Number(kWord); modes > 0; --modes) {
        DeviceMode& mode = device.modes.emplace_back();
        mode.name = reader.Text();
        for (std::uint32_t steps = reader.Number(kWord); steps > 0; --steps) {
            mode.functions.push_back(reader.Text());
        }
    }
    return device;
}

/// The device made anew by the rules of every change, so that it holds only what they allow.
PrintDevice Checked(const PrintDevice& read) {
    RequireDefinitionName(read.name);
    PrintDevice device = PrintDevice::Named(read.name);
    // Functions come before modes, because AddModeFunction refuses a step whose function the
    // device does not have.
    for (const DeviceFunction& function : read.functions) {
        device.AddFunction(function.name, function.sequence);
    }
    for (const DeviceMode& mode : read.modes) {
        // Named has already made the reset mode, and adding it again would be refused as a
        // duplicate. Its steps are still copied below.
        if (!Same(mode.name, kResetMode)) device.AddMode(mode.name);
        for (const std::string& function : mode.functions) {
            // An index of -1 appends, which keeps the steps in the order read.
            device.AddModeFunction(mode.name, function, -1);
        }
    }
    return device;
}

}  // namespace

// Every new device starts with an empty reset mode, which DeleteMode refuses to remove.
PrintDevice PrintDevice::Named(std::string name) {
    return {std::move(name), {}, {{std::string(kResetMode), {}}}};
}

// Reads exactly what Encode writes. An empty stream is refused for want of a signature, so
// ReadDefinitions handles that case before calling.
PrintDefinitions PrintDefinitions::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    Require(reader.Number(kLong) == kSignature, kErrDamagedDatabase);
    PrintDefinitions definitions;
    for (std::uint32_t forms = reader.Number(kWord); forms > 0; --forms) {
        PrinterForm& form = definitions.forms.emplace_back();
        form.name = reader.Text();
        form.number = static_cast<std::uint16_t>(reader.Number(kWord));
        form.length = static_cast<std::uint16_t>(reader.Number(kWord));
        form.width = static_cast<std::uint16_t>(reader.Number(kWord));
    }
    for (std::uint32_t devices = reader.Number(kWord); devices > 0; --devices) {
        definitions.devices.push_back(ReadDevice(reader));
    }
    // Bytes left over mean that the counts and the contents disagree, so the whole stream is
    // refused.
    Require(reader.AtEnd(), kErrDamagedDatabase);
    return definitions;
}

// The order and width of the fields must match Decode.
std::string PrintDefinitions::Encode() const {
    ByteWriter writer;
    writer.Number(kSignature, kLong);
    writer.Number(static_cast<std::uint32_t>(forms.size()), kWord);
    for (const PrinterForm& form : forms) {
        writer.Text(form.name);
        writer.Number(form.number, kWord);
        writer.Number(form.length, kWord);
        writer.Number(form.width, kWord);
    }
    writer.Number(static_cast<std::uint32_t>(devices.size()), kWord);
    for (const PrintDevice& device : devices) WriteDevice(writer, device);
    return writer.Bytes();
}

const DeviceFunction* PrintDevice::FindFunction(std::string_view name) const {
    const auto found = FindNamed(functions, name);
    return found == functions.end() ? nullptr : &*found;
}

const DeviceMode* PrintDevice::FindMode(std::string_view name) const {
    const auto found = FindNamed(modes, name);
    return found == modes.end() ? nullptr : &*found;
}

DeviceMode& PrintDevice::Mode(std::string_view name) {
    return NamedIn(modes, name);
}

void PrintDevice::AddFunction(std::string_view name, std::string_view sequence) {
    RequireDefinitionName(name);
    RequireSequence(sequence);
    RequireFree(functions, name);
    functions.push_back({std::string(name), std::string(sequence)});
}

void PrintDevice::UpdateFunction(std::string_view name, std::optional<std::string_view> newName,
                                 std::string_view sequence) {
    DeviceFunction& function = NamedIn(functions, name);
    // All checks come before the first change, so a refused update leaves the device as it was.
    RequireSequence(sequence);
    if (newName) {
        RequireDefinitionName(*newName);
        RequireFree(functions, *newName, &function);
        // Modes refer to functions by name, so their steps are renamed too. This has to happen
        // before the function gets its new name, as the steps are matched against the old one.
        for (DeviceMode& mode : modes) {
            for (std::string& step : mode.functions) {
                if (Same(step, function.name)) step = *newName;
            }
        }
        function.name = *newName;
    }
    function.sequence = sequence;
}

void PrintDevice::DeleteFunction(std::string_view name) {
    const auto found = FindNamed(functions, name);
    Require(found != functions.end(), kErrNoSuchObject);
    // Steps naming the function go with it, or modes would refer to a function that no longer
    // exists. They go first also because `name` may be a view of the function's own name, which
    // the erase below destroys.
    for (DeviceMode& mode : modes) {
        std::erase_if(mode.functions, [&](const std::string& step) { return Same(step, name); });
    }
    functions.erase(found);
}

void PrintDevice::AddMode(std::string_view name) {
    RequireDefinitionName(name);
    RequireFree(modes, name);
    modes.push_back({std::string(name), {}});
}

void PrintDevice::DeleteMode(std::string_view name) {
    Require(!Same(name, kResetMode), kErrInvalidParameter);
    const auto found = FindNamed(modes, name);
    Require(found != modes.end(), kErrNoSuchObject);
    modes.erase(found);
}

void PrintDevice::AddModeFunction(std::string_view mode, std::string_view function, int index) {
    std::vector<std::string>& steps = Mode(mode).functions;
    const DeviceFunction* found = FindFunction(function);
    Require(found != nullptr, kErrNoSuchObject);
    // Compared as signed numbers, as -1 would otherwise turn into a huge value and be refused.
    // With three steps, 0 to 3 are accepted, 3 appending like any negative index.
    Require(index <= static_cast<int>(steps.size()), kErrInvalidParameter);
    // Stores the function's own spelling, not the caller's.
    steps.insert(index < 0 ? steps.end() : steps.begin() + index, found->name);
}

void PrintDevice::DeleteModeFunction(std::string_view mode, int index) {
    std::vector<std::string>& steps = Mode(mode).functions;
    // Unlike insertion, this needs an existing step: 0 to 2 when there are three.
    Require(index >= 0 && index < static_cast<int>(steps.size()), kErrNoSuchObject);
    steps.erase(steps.begin() + index);
}

std::string PrintDevice::FileBytes() const {
    ByteWriter writer;
    writer.Number(kFileSignature, kLong);
    WriteDevice(writer, *this);
    return writer.Bytes();
}

// Every refusal on the way, whether for truncated bytes, a bad name or a duplicate, is reported as
// kErrBadDeviceFile, so the caller sees one error for a bad file.
PrintDevice PrintDevice::ReadFile(std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        Require(reader.Number(kLong) == kFileSignature, kErrBadDeviceFile);
        const PrintDevice read = ReadDevice(reader);
        Require(reader.AtEnd(), kErrBadDeviceFile);
        return Checked(read);
    } catch (const Refusal&) {
        Refuse(kErrBadDeviceFile);
    }
}

const PrinterForm* PrintDefinitions::FindForm(std::string_view name) const {
    const auto found = FindNamed(forms, name);
    return found == forms.end() ? nullptr : &*found;
}

const PrintDevice* PrintDefinitions::FindDevice(std::string_view name) const {
    const auto found = FindNamed(devices, name);
    return found == devices.end() ? nullptr : &*found;
}

PrintDevice& PrintDefinitions::Device(std::string_view name) {
    return NamedIn(devices, name);
}

void PrintDefinitions::AddForm(const PrinterForm& form) {
    RequireForm(form);
    RequireFree(forms, form.name);
    // Numbers are unique as well as names. The two clashes give different errors: kErrObjectExists
    // for the name and kErrPropertyExists for the number.
    Require(std::ranges::find(forms, form.number, &PrinterForm::number) == forms.end(),
            kErrPropertyExists);
    forms.push_back(form);
}

void PrintDefinitions::UpdateForm(std::string_view name, const PrinterForm& changed) {
    PrinterForm& form = NamedIn(forms, name);
    RequireForm(changed);
    RequireFree(forms, changed.name, &form);
    const auto number = std::ranges::find(forms, changed.number, &PrinterForm::number);
    // The form may keep its own number; only another form with that number is a clash.
    Require(number == forms.end() || &*number == &form, kErrPropertyExists);
    form = changed;
}

void PrintDefinitions::DeleteForm(std::string_view name) {
    const auto found = FindNamed(forms, name);
    Require(found != forms.end(), kErrNoSuchObject);
    forms.erase(found);
}

void PrintDefinitions::AddDevice(std::string_view name) {
    RequireDefinitionName(name);
    RequireFree(devices, name);
    devices.push_back(PrintDevice::Named(std::string(name)));
}

void PrintDefinitions::RenameDevice(std::string_view name, std::string_view newName) {
    PrintDevice& device = Device(name);
    RequireDefinitionName(newName);
    // The device itself is passed, so a rename that changes only the case is accepted.
    RequireFree(devices, newName, &device);
    device.name = newName;
}

void PrintDefinitions::DeleteDevice(std::string_view name) {
    const auto found = FindNamed(devices, name);
    Require(found != devices.end(), kErrNoSuchObject);
    devices.erase(found);
}

// Refuses a name already in use instead of replacing or merging the device. The device is checked
// again here, since its fields can be filled without ReadFile.
void PrintDefinitions::ImportDevice(const PrintDevice& device) {
    RequireFree(devices, device.name);
    devices.push_back(Checked(device));
}

PrintDefinitions ReadDefinitions(const Directory& directory, EntryId container) {
    directory.RequireRights(container, kDefinitionsAttribute, kAttrRead);
    const std::optional<Octet_String_T> stream =
        directory.Value<Octet_String_T>(container, kDefinitionsAttribute);
    // A container that has no definitions yet reads as an empty set, not as damage.
    if (!stream || stream->bytes.empty()) return {};
    return PrintDefinitions::Decode(stream->bytes);
}

void WriteDefinitions(Directory& directory, EntryId container,
                      const PrintDefinitions& definitions) {
    directory.RequireRights(container, kDefinitionsAttribute, kAttrWrite);
    // Replaces the whole stream, so the set passed in must contain everything that is to remain.
    directory.Set(container, kDefinitionsAttribute, {Octet_String_T{definitions.Encode()}});
}

// Takes the container directly above the printer or queue and searches no further up. Other
// classes are refused.
EntryId DefinitionsServing(const Entry& printerOrQueue) {
    const ObjectClass& objectClass = *printerOrQueue.objectClass;
    Require(objectClass.IsA("Printer") || objectClass.IsA("Queue"), kErrNoSuchObject);
    return printerOrQueue.parent;
}

}  // namespace network::print
