#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/model.h"
#include "framework/node.h"
#include "platform/system/geometry.h"

class DeviceContext;

enum class DrawStyle { kTitle, kFullName };

/// Where a visual object appears, and what it shows. Every pointer may be null.
struct VIS_INFO {
    /// None gives "Unknown Object".
    std::optional<std::string> name;
    NModel* model = nullptr;
    NNode* node = nullptr;
    NView* view = nullptr;
    DrawStyle drawStyle = DrawStyle::kTitle;
};

/// One model as one view shows it. It is a dependent of that model.
class QX_API NVis : public NUpdate {
public:
    explicit NVis(const VIS_INFO& info);

    /// Null when the object has been deleted, or no model could be made for it.
    NModel* GetModel() const { return model.Get(); }
    NNode* GetNode() const { return node; }
    NView* GetView() const { return view; }

    const std::string& GetName() const { return name; }
    void SetName(std::string_view displayName) { name = displayName; }
    DrawStyle GetDrawStyle() const { return drawStyle; }
    /// The name, or the model's full name if that is the draw style.
    const std::string& GetText() const;

    /// Cleared where the user may not delete the object, as at the top of the tree.
    bool IsValid() const { return valid; }
    void SetValid(bool isValid) { valid = isValid; }

    /// Opens the object's details window.
    virtual void Details() = 0;
    /// Draws a row of a list: `action` is an ODA_ value and `state` has ODS_ bits. The selection
    /// of a view that is not `active` is only outlined.
    virtual void Draw(DeviceContext& context, const Rect& row, unsigned action, unsigned state,
                      bool active) = 0;
    /// The commands that an outside snap-in allows for its object, in the menu of that name.
    virtual std::uint32_t GetValidOperations(std::string_view menuName);

    /// Takes the object's row out of its view. The node owns this object, which is gone afterwards.
    void DeleteListNode();
    /// NUpdate::Delete of the model, through which the visual object itself may go.
    static int Delete(NVis* vis);

protected:
    /// Null lets go of the model.
    void SetModel(NModel* shown);

private:
    std::string name;
    Use<NModel> model;
    NNode* node;
    NView* view;
    DrawStyle drawStyle;
    bool valid = true;
};
