#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fsmodel/volume_model.h"

/// A level of a volume that the file-system browse dialog has visited: the root, a directory or a
/// file. It lists its children once, and keeps them until it is collapsed.
class NModelTreeElement {
public:
    using Children = std::vector<std::unique_ptr<NModelTreeElement>>;

    /// The root of a volume, which may be missing when the volume cannot be reached.
    explicit NModelTreeElement(Use<NModelFSVolume> root);
    NModelTreeElement(NModelTreeElement& parent, std::unique_ptr<NModelInit> record);
    virtual ~NModelTreeElement();

    NModelTreeElement* Parent() const { return parent; }
    /// The path, with the server.
    const std::string& Name() const { return name; }
    const std::string& Title() const { return title; }
    const std::string& ClassName() const { return className; }
    bool IsDirectory() const { return classType & class_types::kDirectory; }

    /// Made on first use; null when it cannot be made.
    NModel* GetModel();

    // Each lists its children, with that pattern for their names, unless it has done so. They
    // answer 0 or the listing's error; what was listed before an error stays.

    int NavExpand(std::string_view pattern) { return Expand(navigation, pattern); }
    int SelExpand(std::string_view pattern) { return Expand(selection, pattern); }
    void NavCollapse() { navigation.reset(); }
    void SelCollapse() { selection.reset(); }

    /// Empty while it is not expanded.
    const Children& NavChildren() const { return navigation ? *navigation : kNone; }
    const Children& SelChildren() const { return selection ? *selection : kNone; }

private:
    static inline const Children kNone;

    int Expand(std::optional<Children>& chain, std::string_view pattern);

    NModelTreeElement* const parent = nullptr;
    std::unique_ptr<NModelInit> record;
    Use<NModel> model;
    std::string name;
    std::string title;
    std::string className;
    std::uint32_t classType = 0;
    std::optional<Children> navigation;
    std::optional<Children> selection;
};

/// The levels of one volume, from its root down to the one shown, with the patterns of the two
/// lists.
class NModelTree {
public:
    /// Lists the root.
    NModelTree(Use<NModelFSVolume> root, std::string navigationPattern,
               std::string selectionPattern);
    virtual ~NModelTree();

    NModelTreeElement& Current() const { return *current; }
    std::size_t Depth() const { return depth; }

    /// Goes into a child of the level shown, and lists it.
    void Enter(NModelTreeElement& child);
    /// Forgets what the level shown has listed, and goes up to its parent. False at the root.
    bool Leave();

    /// Lists the level shown afresh if the pattern is a new one.
    void SetNavigationPattern(std::string pattern);
    void SetSelectionPattern(std::string pattern);

private:
    void Expand();

    NModelTreeElement root;
    NModelTreeElement* current = &root;
    std::size_t depth = 1;
    std::string navigationPattern;
    std::string selectionPattern;
};
