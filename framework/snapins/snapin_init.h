#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

class NModel;
class NUpdate;
class NView;
class NVis;

/// The record that a snap-in's function is called with. Its class selects the function.
class QX_API NSnapinInit {
public:
    NSnapinInit(std::string_view name, std::string_view className, NUpdate* parent = nullptr);
    virtual ~NSnapinInit();
    NSnapinInit(const NSnapinInit& other);
    NSnapinInit& operator=(const NSnapinInit& other);
    /// The other is left with an empty name.
    NSnapinInit(NSnapinInit&& other) noexcept;
    NSnapinInit& operator=(NSnapinInit&& other) noexcept;

    std::string_view GetName() const { return {name.get(), nameSize}; }
    /// The object has this name now.
    void SetName(std::string_view newName);
    const std::string& GetClass() const { return *className; }
    /// Who will hear of the changes of the model that is asked for; may be null.
    NUpdate* GetParent() const { return parent; }

private:
    // A listing makes a record of each object, so each keeps its name in as little room as it
    // can: a string would take 32 bytes beside the name's own, and the class's name another 32.
    std::unique_ptr<char[]> name;
    const std::string* className;
    NUpdate* parent;
    std::uint32_t nameSize;
};

/// Describes an object without reading it: what a listing answers, and what a model is made from.
class QX_API NModelInit : public NSnapinInit {
public:
    using NSnapinInit::NSnapinInit;

    /// What to show until the object has a model; by default its full name.
    virtual std::string_view GetTitle() const;

    bool IsAlias() const { return alias; }
    bool IsContainer() const { return container; }
    void SetAlias(bool isAlias) { alias = isAlias; }
    void SetContainer(bool isContainer) { container = isContainer; }

private:
    bool alias = false;
    bool container = false;
};

/// Asks a class to act on a container: to let the user create one of its objects there.
class QX_API NBrowserAddInit : public NSnapinInit {
public:
    NBrowserAddInit(std::string_view className, NModel& container, NView* browser)
        : NSnapinInit({}, className), container(container), browser(browser) {}
    ~NBrowserAddInit() override;

    NModel& Container() const { return container; }
    /// The view that asks, which owns the dialogs; may be null.
    NView* Browser() const { return browser; }

private:
    NModel& container;
    NView* browser;
};

/// Asks the class of a model what it knows of that model.
class QX_API NModelQueryInit : public NSnapinInit {
public:
    explicit NModelQueryInit(NModel& model);
    ~NModelQueryInit() override;

    NModel& Model() const { return model; }

private:
    NModel& model;
};

/// Asks for an alias of an object: its name and the container to make it in.
class QX_API NAliasInit : public NSnapinInit {
public:
    static constexpr std::string_view kClass = "Alias";

    NAliasInit(std::string_view container, std::string_view name, std::string_view aliasedObject)
        : NSnapinInit(name, kClass), container(container), aliasedObject(aliasedObject) {}
    ~NAliasInit() override;

    const std::string& Container() const { return container; }
    const std::string& AliasedObject() const { return aliasedObject; }

private:
    std::string container;
    std::string aliasedObject;
};

/// Objects dropped on an icon, to become trustees of its object. The icon's class selects the
/// function.
class QX_API NTrusteeDropInit : public NSnapinInit {
public:
    NTrusteeDropInit(NVis& icon, std::string_view className, std::vector<std::string> trustees)
        : NSnapinInit({}, className), icon(icon), trustees(std::move(trustees)) {}
    ~NTrusteeDropInit() override;

    NVis& Icon() const { return icon; }
    /// Full names.
    const std::vector<std::string>& Trustees() const { return trustees; }

private:
    NVis& icon;
    std::vector<std::string> trustees;
};
