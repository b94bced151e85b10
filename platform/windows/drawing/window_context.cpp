// Contexts on the surface of a window.

#include "platform/windows/core/window.h"
#include "platform/windows/drawing/context_state.h"

using namespace windows;

namespace {

// Draws on a window's surface: an operation gets a new painter on the surface's image, and the
// touched area is presented once that painter has ended. The window is looked up by its handle for
// each operation, so a context that outlives it draws nothing. DeviceContext sets no limit, while
// PaintContext confines drawing to the damage that it takes from the surface.
class WindowState : public DeviceContext::State {
public:
    explicit WindowState(HWND handle, std::optional<QRegion> allowed = {})
        : handle(handle), allowed(std::move(allowed)) {}

    Size Extent() const override { return GetClientRect(handle).Extent(); }

    void WithPainter(const Rect& area, const Operation& operation) override {
        Window* window = Window::Find(handle);
        const QRect touched = allowed ? ToQt(area) & allowed->boundingRect() : ToQt(area);
        if (!window || touched.isEmpty()) return;

        Surface& surface = window->GetSurface();
        QPainter painter(&surface.Image());
        if (allowed) painter.setClipRegion(*allowed);
        operation(painter);
        painter.end();
        surface.Present(touched);
    }

private:
    HWND handle;
    std::optional<QRegion> allowed;
};

}  // namespace

DeviceContext::DeviceContext(HWND window) : state(std::make_unique<WindowState>(window)) {}

PaintContext::PaintContext(HWND handle) {
    Window* window = Window::Find(handle);
    if (!window) return;
    const Surface::Damage damage = window->GetSurface().Validate();
    area = FromQt(damage.region.boundingRect());
    state = std::make_unique<WindowState>(handle, damage.region);
    // Comes last because the handler is given this context and can draw on it only once `state` is
    // set.
    if (damage.erase) window->Send(WM_ERASEBKGND, ToParam<DeviceContext>(this));
}
