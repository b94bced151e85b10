#include "pages/leaves/snapin_icon.h"

#include <array>
#include <cstring>

#include "framework/snapins/snapin_item_ex.h"
#include "schema/models/model_ds_details.h"

namespace qxpagesa {
namespace {

/// What the snap-in writes a name into.
using NameBuffer = std::array<char, 512>;

/// The snap-in's answers to QXA_CREATE and QXA_RENAME.
enum : std::intptr_t {
    kCreated = 0,
    kCreatedOpenDetails = 2,
    kCreatedAskAgain = 3,
    kRenamed = 0,
    kRunRenameDialog = 1,
};

/// The browser's commands of trustees, which every object has.
constexpr std::uint32_t kTrusteeCommands = 0x1;

std::string_view TextOf(const NameBuffer& buffer) {
    return {buffer.data(), strnlen(buffer.data(), buffer.size())};
}

void OpenSnapinPages(NModel& object) {
    TModule::MakeWindow(std::make_unique<NSnapinMpew>(GETCONSOLEWINDOW(), object));
}

}  // namespace

Use<NModel> NVisIconDSSnapin::Add(const NBrowserAddInit& request) {
    const NSnapinInfoEx* procedure =
        NSnapin::GetSnapinFuncEx(NModelDS::kBaseType, request.GetClass());
    if (!procedure) return {};
    NModel& container = request.Container();
    Use<NModel> made;
    std::intptr_t answer = kCreatedAskAgain;
    while (answer == kCreatedAskAgain) {
        NameBuffer name{};
        answer = procedure->Call(container.ObjectName().c_str(), QXA_CREATE,
                                 reinterpret_cast<std::intptr_t>(name.data()));
        if (answer != kCreated && answer != kCreatedOpenDetails && answer != kCreatedAskAgain)
            break;
        Use<NModel> object = NModelDSDetails::GetSnapinModel(request.GetClass(), TextOf(name));
        if (!object) break;
        if (auto* const parent = dynamic_cast<NModelDS*>(&container))
            parent->AnnounceSubordinate(MakeShortName(object->ObjectName()), object->BaseClass());
        if (answer == kCreatedOpenDetails) OpenSnapinPages(*object);
        made = std::move(object);
    }
    return made;
}

void NVisIconDSSnapin::Details() {
    if (NModel* object = GetModel()) OpenSnapinPages(*object);
}

bool NVisIconDSSnapin::Rename() {
    NModel* object = GetModel();
    const NSnapinInfoEx* procedure =
        object ? NSnapin::GetSnapinFuncEx(object->BaseType(), object->BaseClass()) : nullptr;
    if (!procedure) return false;
    NameBuffer name{};
    switch (procedure->Call(object->ObjectName().c_str(), QXA_RENAME,
                            reinterpret_cast<std::intptr_t>(name.data()))) {
    case kRenamed: return true;
    case kRunRenameDialog: return NVisIconDSRenamable::Rename();
    default: return false;
    }
}

std::uint32_t NVisIconDSSnapin::GetValidOperations(std::string_view menuName) {
    NModel* object = GetModel();
    const NSnapinInfoEx* procedure =
        object ? NSnapin::GetSnapinFuncEx(object->BaseType(), object->BaseClass()) : nullptr;
    if (!procedure) return kTrusteeCommands;
    const std::string menu(menuName.empty() ? "Browser" : menuName);
    return static_cast<std::uint32_t>(
        procedure->Call(object->ObjectName().c_str(), QXA_VALIDOPERATIONS,
                        reinterpret_cast<std::intptr_t>(menu.c_str())));
}

}  // namespace qxpagesa
