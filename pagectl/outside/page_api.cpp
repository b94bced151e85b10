#include "pagectl/outside/page_api.h"

#include "controls/details/mpew_window.h"
#include "pagectl/fields/mved_control.h"
#include "pagectl/outside/snapin_page.h"
#include "platform/system/text.h"
#include "schema/lists/dist_list.h"
#include "schema/lists/typed_lists.h"

namespace {

using qxwidget::NSnapinMpewDialog;

constexpr int kNameLength = 514;
constexpr std::size_t kClassNameSize = 66;

NSnapinMpewDialog* FindPage(HWND page) {
    const MpewWindow* const window = MpewWindow::GetCurrentMpew();
    if (!window) return nullptr;
    const std::optional<int> index = window->FindDialog(page);
    return index ? dynamic_cast<NSnapinMpewDialog*>(window->Pages()[*index]) : nullptr;
}

EditMode ModeOf(std::uint16_t type) {
    switch (type) {
    case QXA_MVED_READONLY: return EditMode::kReadOnly;
    case QXA_MVED_DIGITS: return EditMode::kDigits;
    case QXA_MVED_PRINTABLE: return EditMode::kPrintable;
    default: return EditMode::kAny;
    }
}

/// False when the callback gives a negative count.
template <std::size_t kSize, typename Take>
bool AskAll(QXAMvedProc callback, intptr_t data, std::uint16_t countCode, std::uint16_t itemCode,
            Take take) {
    if (!callback) return true;
    std::int16_t count = 0;
    callback(data, countCode, reinterpret_cast<intptr_t>(&count), 0);
    if (count < 0) return false;
    for (std::int16_t index = 0; index < count; ++index) {
        char text[kSize] = {};
        callback(data, itemCode, index, reinterpret_cast<intptr_t>(text));
        text[kSize - 1] = '\0';
        take(std::string_view(text));
    }
    return true;
}

}  // namespace

QXARESULT QXACREATEMVED(uint16_t page, intptr_t data, int16_t editId, int16_t spinId,
                        int16_t buttonId, uint16_t type, uint16_t textLength, const char* name,
                        const char* context, uint32_t, QXAMvedProc callback) {
    NSnapinMpewDialog* const snapinPage = FindPage(page);
    if (!snapinPage) return QXA_ERR_FAILED;
    const std::string_view attribute = name ? name : "";
    const bool holdsNames = type == QXA_MVED_NAMES;

    std::unique_ptr<AttrList> list;
    if (holdsNames) {
        list = std::make_unique<DistList>(nullptr, attribute);
    } else {
        list = std::make_unique<StrList>(nullptr, attribute, Syntax::kCaseIgnoreString);
    }
    const bool counted =
        AskAll<QXA_MVED_TEXT_SIZE>(callback, data, QXA_MVEDCOUNT, QXA_MVEDVALUE,
                                   [&](std::string_view value) { list->Add(value); });
    if (!counted) return QXA_ERR_FAILED;
    list->CopyVisToModel();

    Field field{.attribute = attribute, .editId = editId, .spinId = spinId, .buttonId = buttonId};
    field.holdsNames = holdsNames;
    field.options = {.maxLength = (holdsNames ? kNameLength : textLength) - 1,
                     .mode = holdsNames ? EditMode::kAny : ModeOf(type)};
    ValueSource source = ValueSource::Of(field, context ? context : "");
    source.caption = attribute;
    if (holdsNames) {
        AskAll<kClassNameSize>(callback, data, QXA_MVEDCLASSCOUNT, QXA_MVEDCLASS,
                               [&](std::string_view className) {
                                   if (!className.empty())
                                       source.objects->classes.emplace_back(className);
                               });
    }
    auto edit = std::make_unique<NMvedControl>(snapinPage, *list, field, std::move(source));
    return snapinPage->AddMved(std::move(list), std::move(edit));
}

QXARESULT QXAGETMVEDCOUNT(uint16_t page, int32_t editId, uint16_t* count) {
    const NSnapinMpewDialog* const snapinPage = FindPage(page);
    const NMvedControl* const edit = snapinPage ? snapinPage->FindMved(editId) : nullptr;
    if (!edit) return QXA_ERR_FAILED;
    if (count) *count = static_cast<uint16_t>(edit->List().Count());
    return QXA_SUCCESS;
}

QXARESULT QXAGETMVEDVALUE(uint16_t page, int16_t editId, int16_t index, uint16_t size,
                          char* buffer) {
    const NSnapinMpewDialog* const snapinPage = FindPage(page);
    const NMvedControl* const edit = snapinPage ? snapinPage->FindMved(editId) : nullptr;
    if (!edit || static_cast<uint16_t>(index) >= edit->List().Count()) return QXA_ERR_FAILED;
    if (!buffer || size == 0) return QXA_SUCCESS;
    const std::string value = edit->List().GetString(static_cast<uint16_t>(index));
    const std::string_view fits = FirstBytes(value, size - 1U);
    fits.copy(buffer, fits.size());
    buffer[fits.size()] = '\0';
    return QXA_SUCCESS;
}
