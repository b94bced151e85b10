#pragma once

#include <array>
#include <optional>

#include "controls/lists/list_box_icon_text.h"
#include "dircore/rights/properties.h"
#include "framework/dialog.h"
#include "resources/dircore/rights/dialogs.h"

/// What the dialogs on rights share: five object rights, five property rights, and the choice of
/// the properties that the latter are about.
class QX_API NRightsDialog : public NDialog {
protected:
    enum class RightKind { kObject, kProperty };
    struct Right {
        int control;
        std::uint32_t bit;
    };
    using RightsValues = std::vector<std::optional<std::uint32_t>>;

    NRightsDialog(TWindowsObject* parent, int templateId, const rights_dialog::Controls& ids,
                  bool container);

    void SetupWindow() override;
    /// Shows the rights afresh and enables the controls, whenever a choice has changed.
    virtual void Refresh() = 0;

    /// Has a click on a right's box call the function, and then Refresh. A gray box grants.
    void OnRightClicked(const std::function<void(RightKind, std::uint32_t bit, bool grant)>& set);

    void ListProperties(const PropertyList& properties);
    bool AllPropertiesChosen() const { return IsItemChecked(ids.allProperties); }
    /// The protected attributes that the rights of this kind stand for at the moment.
    std::vector<std::string> ChosenAttributes(RightKind kind) const;

    std::array<Right, rights_dialog::kRightCount> RightsOf(RightKind kind) const;
    /// A box is gray where the values disagree; all are if one is missing, or there is none.
    void ShowRights(RightKind kind, const RightsValues& values) const;
    void EnableRights(RightKind kind, bool enable) const;

    static std::uint32_t WithBit(std::uint32_t rights, std::uint32_t bit, bool set) {
        return set ? rights | bit : rights & ~bit;
    }
    /// Shows an unexpected failure.
    static void Error(int place, int code, int message);

    /// Only a container has the Create right.
    const bool container;
    NListBoxIconText propertyList;

private:
    const rights_dialog::Controls& ids;
};
