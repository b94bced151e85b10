#include <map>
#include <memory>

#include "controls/virtual_list/instance.h"
#include "platform/windows/window.h"

namespace {

std::map<HWND, std::shared_ptr<qxgadget::VLBInstance>> instances;

}  // namespace

bool REGISTERVLISTBOX() {
    return IsClassRegistered(kVirtualListClass) ||
           RegisterClass(
               {.name = kVirtualListClass, .procedure = VLISTBOXWNDPROC, .style = CS_DBLCLKS});
}

LRESULT VLISTBOXWNDPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) instances[window] = std::make_shared<qxgadget::VLBInstance>(window);
    const auto found = instances.find(window);
    if (found == instances.end()) return DefWindowProc(window, message, wParam, lParam);

    // The owner may destroy the window while it is told something.
    const auto instance = found->second;
    if (message == WM_NCDESTROY) instances.erase(found);
    return instance->Handle(message, wParam, lParam);
}
