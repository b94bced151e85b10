#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/containers/list.h"
#include "framework/snapins/snapin_init.h"
#include "framework/use.h"

struct NBrowserFilterPrefs;

/// One administered object: of the directory, or of a volume. There is one model for each class and
/// name, which NSnapin::CallSnapinFunc makes or shares. Results are 0 or a client library's code.
class QX_API NModel : public NUpdate {
public:
    explicit NModel(const NModelInit& init);
    ~NModel() override;

    /// The model of that object, if somebody uses one.
    static NModel* AlreadyPresent(std::string_view className, std::string_view name);
    /// False for a model made while another of its object was in use, which stays the shared one.
    bool IsShared() const { return shared; }

    /// The full name.
    const std::string& ObjectName() const { return objectName; }
    const std::string& ObjectTitle() const { return objectTitle; }
    const std::string& BaseClass() const { return baseClass; }
    /// The model's family: "Model", unless the family names itself.
    const std::string& ModelType() const { return modelType; }
    /// The type under which outside snap-ins know the family, such as "DS".
    virtual std::string BaseType() const = 0;

    /// The bit that stands for the class; 0 while it is not known, and for the top of the tree.
    std::uint32_t GetBaseClassType() const { return baseClassType; }
    void SetBaseClassType(std::uint32_t type) { baseClassType = type; }
    bool IsAlias() const { return alias; }
    void SetAlias(bool isAlias) { alias = isAlias; }
    /// None until they have been counted.
    std::optional<std::size_t> GetSubordCount() const { return subordinateCount; }
    void SetSubordCount(std::optional<std::size_t> count) { subordinateCount = count; }

    /// Follows a rename that the network has accepted, and tells the dependents.
    void ChangeName(std::string_view fullName);

    virtual bool Container() const = 0;
    /// Appends a record for each subordinate, or for those that the filter lets through, in its
    /// order.
    virtual int GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) = 0;
    virtual int GetSubordsCount(std::size_t& count) = 0;
    /// Appends the classes of which objects can be created below this one.
    virtual int ListContainable(std::vector<std::string>& classes) = 0;

    // These take the name of an object or a path, and may bring it into its usual form.

    /// 0 when a view can start there, 1 when it exists but does not qualify, else an error.
    virtual int IsValidContext(std::string& name, bool mustBeContainer) = 0;
    /// The class of what the name stands for, or "Unknown".
    virtual std::string ResolveClass(std::string& name) = 0;

    /// Asked before the user deletes the object; it may ask the user in turn.
    virtual bool CanDelete();
    enum class Presence {
        kFound,
        kGone,
        /// Its server could not be reached: the connection has told the user why as it failed,
        /// so whoever asked says nothing more.
        kUnreached,
    };
    /// Whether the object is still on the network.
    virtual Presence FindOnNetwork();
    bool DoIReallyExist() { return FindOnNetwork() == Presence::kFound; }

protected:
    /// Derives the title from the name. A class that overrides it calls it in its constructor.
    virtual void MakeTitle();

    void SetModelType(std::string_view type) { modelType = type; }
    /// Another spelling of the name; the model is still shared under the one that it was asked for.
    void SetObjectName(std::string_view name) { objectName = name; }
    void SetObjectTitle(std::string_view title) { objectTitle = title; }

private:
    void Unregister();

    std::string modelType = "Model";
    std::string objectName;
    std::string objectTitle;
    std::string baseClass;
    std::string registryKey;
    std::optional<std::size_t> subordinateCount;
    std::uint32_t baseClassType = 0;
    bool alias = false;
    bool shared = false;
};

/// Hears that an object has another full name, and everything below it with it, as a rename or a
/// move gave it: for a list that shows objects from elsewhere by their names, without their models,
/// so that it shows them where they now are. Each hears from its construction to its destruction.
class QX_API NNameWatch {
public:
    NNameWatch();
    virtual ~NNameWatch();
    NNameWatch(const NNameWatch&) = delete;
    NNameWatch& operator=(const NNameWatch&) = delete;

    /// Tells every watch that the object of `model`'s family, once `before`, is `after` now.
    static void Tell(const NModel& model, std::string_view before, std::string_view after);

protected:
    virtual void Renamed(const NModel& model, std::string_view before, std::string_view after) = 0;
};

/// Whether the directory class is one of which no object can be created. Case matters.
QX_API bool IsMetaClass(std::string_view className);
