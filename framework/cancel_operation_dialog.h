#pragma once

#include <optional>

#include "framework/dialog.h"
#include "framework/input_block.h"

/// Lets the user cancel long work, and keeps input from the windows behind it meanwhile:
///
///   bool cancelled = false;
///   NCancelOperationDialog progress(parent, caption, text, cancelled);
///   progress.Create();
///   while (!cancelled && Step()) progress.Yield();
class QX_API NCancelOperationDialog : public NDialog {
public:
    /// `cancelled` is set once, when the dialog goes, be it through Cancel or through its owner.
    NCancelOperationDialog(TWindowsObject* parent, std::string_view caption, std::string_view text,
                           bool& cancelled, TModule* module = nullptr);
    ~NCancelOperationDialog() override;

    void ShutDownWindow() override;

    void SetText(std::string_view newText);
    /// Handles every waiting message of the program, so any window may run code meanwhile.
    void Yield();
    /// Yields only once a frame's time has passed since the dialog was constructed or last
    /// yielded: for work of many small steps, each of which costs far less than a yield. A dialog
    /// that has not been created is created then, so that work done within a frame never stops to
    /// show it.
    void YieldOnceAFrame();
    /// Whether YieldOnceAFrame yields if it is called now: work that shows how far it has come
    /// need only tell the dialog then.
    bool FrameDue() const;
    /// Puts off the first showing of a dialog not yet created, and with it the first yield,
    /// until the work has taken a tenth of a second from now: work that ends sooner is seen as
    /// done at once, and a window that went again as soon as it appeared would only flicker.
    void ShowOnlyIfSlow();

protected:
    void SetupWindow() override;
    void WMDestroy(TMessage& message) override;

private:
    void WMMouseMove(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
    bool IsOver(HWND window, const TMessage& mouse) const;
    void Finish();

    bool* cancelled;
    std::string text;
    Cursor savedCursor;
    std::optional<qxframe::InputBlock> block;
    bool cancelPressed = false;
    std::uint64_t nextYield;
};
