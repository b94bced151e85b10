#include "dircore/select/outside_browsing.h"

#include "platform/classes/window_object.h"
#include "platform/system/text.h"

namespace qxdirkit {

std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

TWindowsObject* OwnerOf(HWND window) {
    for (; window; window = GetParent(window)) {
        if (TWindowsObject* object = TWindowsObject::FromHandle(window)) return object;
    }
    return nullptr;
}

std::vector<std::string> AskForClasses(QXABROWSEPROC callback, std::intptr_t data) {
    std::uint16_t count = 0;
    callback(data, QXA_FILTER_COUNT, ToParam(&count), 0);

    std::vector<std::string> classNames;
    for (std::intptr_t index = 0; index < count; ++index) {
        char name[QXA_CLASS_NAME_SIZE] = {};
        callback(data, QXA_FILTER_CLASS, index, ToParam(name));
        classNames.emplace_back(FieldText(name));
    }
    return classNames;
}

}  // namespace qxdirkit
