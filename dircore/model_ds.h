#pragma once

#include <span>

#include "client/qxnet/context.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "dircore/rights/acl_info.h"
#include "dircore/zrt_init.h"
#include "framework/model.h"
#include "framework/use.h"

/// An object that is to be moved.
struct NMarkedNode {
    Use<NModel> model;
    /// Set on the object at which a move has failed.
    bool marked = false;
};

/// The model of one directory object, and the base of every class's model.
class QX_API NModelDS : public NModel {
public:
    static constexpr std::string_view kModelType = "DirSer";
    static constexpr std::string_view kBaseType = "DS";
    static constexpr DsResult kErrMoveOntoItself = -801;
    /// The size of an ordinary request or reply.
    static constexpr std::size_t maxResponse = kDefaultBufferSize;

    /// Reads nothing: whether the object is an alias or a container is taken from the record.
    explicit NModelDS(const NModelInit& init);
    ~NModelDS() override;

    /// The model of an object whose class is not known yet; empty, with the reason in `result`, if
    /// it cannot be read. Shows no message.
    static Use<NModelDS> Open(std::string_view name, NUpdate* dependent = nullptr,
                              DsResult* result = nullptr);

    std::string BaseType() const override { return std::string(kBaseType); }
    bool Container() const override { return container; }
    std::string GetParentContextString() const { return ParentName(ObjectName()); }

    /// Reads whether the object is an alias or a container, and how many subordinates it has.
    virtual DsResult ReadInfo();
    Presence FindOnNetwork() override;
    /// Changes only the model's name, to the full name given. Models with details override it to
    /// rename the object too.
    virtual bool Rename(std::string_view name, bool deleteOldName);
    /// Moves the objects into this container, in order, up to the first that fails. Nobody is told.
    DsResult CopyAndDelete(std::span<NMarkedNode> objects);
    /// Tells the browsers that this container holds a new object of that own name.
    void AnnounceSubordinate(std::string_view ownName, std::string_view className);

    /// The records are NZRTInit. A filtered listing that fails appends nothing.
    int GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) override;
    int GetSubordsCount(std::size_t& count) override;
    int ListContainable(std::vector<std::string>& classNames) override;

    // See lookup.h, which does the same without a model.
    int IsValidContext(std::string& name, bool mustBeContainer) override;
    std::string ResolveClass(std::string& name) override;
    /// The base class; "Unknown", after a message, if the object cannot be read.
    static std::string GetDSClass(std::string_view name);
    /// 0 when the directory has the object, and it is a container if it must be; else negative.
    static DsResult IsValidDSContext(std::string_view name, bool mustBeContainer);

    /// Reads the object's trustees afresh. Answers how many entries there are, or an error.
    int GetACL(AclList& entries);
    /// Writes the entries that are dirty to this object, whichever object they name.
    DsResult PutACL(const AclList& entries);

    // The context that the whole console shares. It follows aliases, describes them by their
    // targets' classes, and spells full names without types.

    static ContextHandle context;
    static ContextHandle GetContextHandle() { return context; }
    ContextHandle Context() const { return context; }

    /// Makes it, and tells the user if the workstation's default context is of no use.
    static void GenerateContext();
    static void FreeContext();
    static DsResult SetContext(std::string_view nameContext);
    static DsResult SetContextScope(std::uint32_t scope);
    static DsResult SetContextConfidence(std::uint32_t confidence);
    /// The full name of the workstation's default context; empty if it cannot be read.
    static std::string GetContextString();

protected:
    DsResult Remove() override;
    void MakeTitle() override;
    void SetContainer(bool isContainer) { container = isContainer; }

private:
    bool container;
};

/// The model of every class that has none of its own.
class QX_API NModelDSUnknown : public NModelDS {
public:
    explicit NModelDSUnknown(const NModelInit& init);
};

/// An object that a server's bindery services have put into the tree, which the console shows
/// but does not edit.
class QX_API NModelDSBindery : public NModelDS {
public:
    explicit NModelDSBindery(const NModelInit& init);
};

/// The root of the tree.
class QX_API NModelDSTop : public NModelDS {
public:
    explicit NModelDSTop(const NModelInit& init);
};
