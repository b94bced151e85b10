#include "pagectl/details/snapin_mpew.h"

#include "dircore/servers/connection_id.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"
#include "framework/translation/translation.h"
#include "pagectl/outside/snapin_page.h"
#include "platform/windows/input.h"

namespace {

/// A snap-in page's procedure shows its own help.
constexpr int kProcedureHelp = 0;

}  // namespace

NSnapinMpew::NSnapinMpew(TWindowsObject* parent, NModel& object, std::string_view title)
    : MpewWindow(parent, title),
      object(&object),
      objectType(object.BaseType()),
      objectClass(object.BaseClass()),
      objectName(object.ObjectName()) {
    OnCommand(IDCANCEL, &NSnapinMpew::Cancel);
}

std::string NSnapinMpew::DetailsCaption(const NModel& object) {
    return GETTRANSLATEDNAME(object.BaseClass(), NameKind::kClass) + " : " + object.ObjectTitle();
}

NXList<const NSnapinInfoEx> NSnapinMpew::Procedures() const {
    NXList<const NSnapinInfoEx> procedures;
    const NSnapinItemEx* const item = NSnapin::GetSnapinItemEx(objectType, objectClass);
    if (!item) return procedures;
    for (const NSnapinInfoEx& procedure : item->procedures) procedures.push_back(&procedure);
    return procedures;
}

const char* NSnapinMpew::CurrentName() {
    if (object) objectName = object->ObjectName();
    return objectName.c_str();
}

void NSnapinMpew::SetupWindow() {
    {
        const WaitCursor wait;
        const NXList<const NSnapinInfoEx> procedures = Procedures();
        if (!procedures.empty() && object) SetCaption(DetailsCaption(*object));
        for (const NSnapinInfoEx* procedure : procedures) AddSnapinPages(*procedure);
    }
    MpewWindow::SetupWindow();
}

void NSnapinMpew::AddSnapinPages(const NSnapinInfoEx& procedure) {
    const auto count = static_cast<std::int16_t>(procedure.Call(CurrentName(), QXA_PAGECOUNT));
    for (std::int16_t index = 0; index < count; ++index) {
        QXAPageInfo info{};
        procedure.Call(CurrentName(), QXA_PAGEINFO, index, reinterpret_cast<std::intptr_t>(&info));
        if (!info.procedure || !info.templateName) continue;
        AddDialog(std::make_unique<qxwidget::NSnapinMpewDialog>(this, info),
                  info.title ? info.title : "", HelpContext(kProcedureHelp));
    }
}

bool NSnapinMpew::CanClose() {
    const WaitCursor wait;
    // Each changed page writes through a connection of its own.
    const NConnectionID::TellingOnce once;
    cancelled = false;
    if (!MpewWindow::CanClose()) return false;
    bool agreed = true;
    for (const NSnapinInfoEx* procedure : Procedures()) {
        agreed &= procedure->Call(CurrentName(), QXA_CANCLOSE) == 0;
    }
    return agreed;
}

void NSnapinMpew::MpewClose(bool wasCancelled) {
    const WaitCursor wait;
    for (const NSnapinInfoEx* procedure : Procedures()) {
        procedure->Call(CurrentName(), QXA_CLOSE, wasCancelled ? QXA_CANCELLED : QXA_CLOSED);
    }
}

void NSnapinMpew::Cancel() {
    cancelled = true;
    CloseMpew(false);
}

void NSnapinMpew::WMClose(TMessage& message) {
    cancelled = true;
    MpewWindow::WMClose(message);
}

void NSnapinMpew::WMDestroy(TMessage& message) {
    MpewClose(cancelled);
    MpewWindow::WMDestroy(message);
}
