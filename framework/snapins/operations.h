#pragma once

// What a snap-in can do for a class, and the function that does it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/model.h"

class NVisIcon;
class NVisIconInit;

template <typename Result, typename Record>
struct SnapinOperation {
    using Function = Result(const Record&);

    std::string_view type;
    std::string_view name;
};

/// Makes the model of an object, or null.
inline constexpr SnapinOperation<std::unique_ptr<NModel>, NModelInit> kNewModel{"Model", "New"};
/// Makes the icon of an object, or null.
inline constexpr SnapinOperation<std::unique_ptr<NVisIcon>, NVisIconInit> kNewIcon{"VisIcon",
                                                                                   "New"};
/// Lets the user create objects in a container. Answers the last one's model, if any.
inline constexpr SnapinOperation<Use<NModel>, NBrowserAddInit> kAddObject{"VisIcon", "Add"};
/// Opens the details of a container's user template.
inline constexpr SnapinOperation<void, NBrowserAddInit> kOpenDefault{"VisIcon", "Default"};
/// Lets the user make the dropped objects trustees of the icon's object. Answers whether it was
/// an object of the class's kind.
inline constexpr SnapinOperation<bool, NTrusteeDropInit> kAddTrustees{"VisIcon", "Trustees"};
/// Makes an alias. It shows its own failure, and then answers no model.
inline constexpr SnapinOperation<Use<NModel>, NAliasInit> kCreateAlias{"Model", "Alias"};
/// The full name of the directory object of a volume's server; empty when it cannot tell.
inline constexpr SnapinOperation<std::string, NModelQueryInit> kServerObjectName{"Model",
                                                                                 "ServerObject"};
/// The full name of the Volume object on which an entry lies; empty when it cannot tell.
inline constexpr SnapinOperation<std::string, NModelQueryInit> kVolumeObjectName{"Model",
                                                                                 "VolumeObject"};

/// A function for kNewModel. It makes nothing from a record that is not a `Record`.
template <typename Model, typename Record = NModelInit>
std::unique_ptr<NModel> NewModel(const NModelInit& init) {
    const auto* record = dynamic_cast<const Record*>(&init);
    return record ? std::make_unique<Model>(*record) : nullptr;
}

/// A function for kNewIcon.
template <typename Icon>
std::unique_ptr<NVisIcon> NewIcon(const NVisIconInit& init) {
    return std::make_unique<Icon>(init);
}

/// One row of a snap-in's registrations. Only a function of the operation's own type is accepted.
struct NSnapinItem {
    using AnyFunction = void();

    template <typename Result, typename Record>
    NSnapinItem(SnapinOperation<Result, Record> operation, std::string_view className,
                std::type_identity_t<Result (*)(const Record&)> function)
        : type(operation.type),
          className(className),
          operation(operation.name),
          function(reinterpret_cast<AnyFunction*>(function)) {}

    std::string_view type;
    std::string_view className;
    std::string_view operation;
    AnyFunction* function;
};
