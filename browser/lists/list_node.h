#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/node.h"
#include "framework/snapins/snapin_init.h"
#include "framework/vis_icon.h"

class NBrwsList;

/// One row of a browser. It knows its object from a listing's record alone, and makes the icon and
/// the model only when they are asked for. As it stands it has no subordinates.
class QX_API NBrwsListNode : public NNode {
public:
    using Nodes = std::vector<std::unique_ptr<NBrwsListNode>>;

    NBrwsListNode(NBrwsList& list, std::unique_ptr<NModelInit> record);
    ~NBrwsListNode() override;

    /// The record of an object that no listing has described, which may mean reading the object.
    static std::unique_ptr<NModelInit> MakeRecord(std::string_view name,
                                                  std::string_view className);

    NVisIcon* GetVis() override;
    bool HasVis() const { return icon != nullptr; }

    // None of these makes a model.
    /// The full name.
    std::string_view GetName() const;
    /// What the row shows.
    std::string_view GetTitle() const;
    std::string GetClass() const override;
    bool IsContainer() const override;

    /// The number of its row.
    int GetIndex() const;
    /// 0 for a node without a parent.
    int GetLevel() const;
    NBrwsListNode* GetParent() const { return parent; }
    bool HasNextSibling() const;
    bool IsExpanded() const { return children && !children->empty(); }

    /// Shows the subordinates, unless they are shown. False when that failed.
    virtual bool Expand();
    void Collapse() override;
    bool AddObject(std::string_view fullName, std::string_view className) override;
    void Delete() override;
    /// Shows the object under this full name from now on, as it has another: its icon, and the
    /// model of its old name, go, to come anew when they are next asked for.
    void Follow(std::string_view fullName);

protected:
    NBrwsList& GetList() const { return list; }

private:
    friend class NBrwsList;

    const NModel* ExistingModel() const { return icon ? icon->GetModel() : nullptr; }

    NBrwsList& list;
    std::unique_ptr<NModelInit> record;
    std::unique_ptr<NVisIcon> icon;
    NBrwsListNode* parent = nullptr;
    /// Made with the first of them: most nodes never have any.
    std::unique_ptr<Nodes> children;
    int index = 0;
    /// The parts of NBrwsList::Marks that it carries while rows come and go.
    unsigned char marks = 0;
};
