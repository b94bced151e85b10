#pragma once

// Lets the user choose directory objects:
//
//   SelectObject(this, {.context = model.GetParentContextString(), .classes = {"User"}})

#include <optional>
#include <string>
#include <vector>

#include "platform/system/export.h"

class TWindowsObject;

struct SelectOptions {
    /// Where to start; empty for the workstation's default context.
    std::string context{};
    /// The classes to offer; none means all, unless `showContainers` is set.
    std::vector<std::string> classes{};
    /// Offers containers, whatever their class.
    bool showContainers = false;
    /// Offers "[Root]" at the top of the tree.
    bool showRoot = false;
    bool showPublic = false;
    /// These replace the labels of the selection and of the two lists, unless they are empty.
    std::string selectionLabel{};
    std::string objectsLabel{};
    std::string navigationLabel{};
};

/// What the user has chosen.
struct NFlatBrowserXfer {
    /// Going in, where to start; coming out, the container in which the user ended.
    std::string context{};
    /// Full names, the last of the list first. None after Cancel.
    std::vector<std::string> names{};
    /// In step with `names`. An alias has the class of the object that it stands for.
    std::vector<std::string> classes{};
};

QX_API NFlatBrowserXfer SelectObjects(TWindowsObject* parent, SelectOptions options,
                                      bool multiple = true);
/// One full name; none after Cancel.
QX_API std::optional<std::string> SelectObject(TWindowsObject* parent, SelectOptions options);
