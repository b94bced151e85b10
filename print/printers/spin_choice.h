#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pagectl/fields/relay.h"
#include "platform/classes/edit.h"

namespace qxprtdev {

/// A field that shows one of a few texts, which the arrows beside it, or Up and Down, step
/// through. It cannot be typed into. The page hears of each step that the user makes.
class SpinChoice : public TEdit {
public:
    SpinChoice(TWindowsObject* page, int id, int spinId, std::vector<std::string> texts);

    /// The texts of the numbers from `first` to `last`, either way.
    static std::vector<std::string> Numbers(int first, int last);

    int Position() const { return position; }
    /// A position beyond the texts shows the nearest one.
    void SetPosition(int to);
    /// Takes effect after the user's step, not after SetPosition.
    void OnStep(std::function<void()> handler) { stepped = std::move(handler); }
    /// Also the arrows.
    void Enable(bool enable = true) const;

protected:
    void SetupWindow() override;

private:
    void Step(int by);
    void WMKeyDown(TMessage& message);

    std::vector<std::string> texts;
    Relay spin;
    int position = 0;
    std::function<void()> stepped;
};

}  // namespace qxprtdev
