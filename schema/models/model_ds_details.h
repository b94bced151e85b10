#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "dircore/model_ds.h"
#include "schema/lists/attr_list.h"
#include "schema/requests.h"

class NModelFSEntry;

/// One attribute of a class, and how its list is made. See attribute_table.h.
struct AttributeRow {
    std::string_view name;
    Syntax syntax;
    bool singleValued;
    std::unique_ptr<AttrList> (*make)(NModelDSDetails& model, const AttributeRow& row);
};

/// The model of an object whose attributes can be read, edited and written:
///
///   const Use<ModelDSCOMPUTER> computer = NModelDSDetails::GetWorkingCopy<ModelDSCOMPUTER>(name);
///   if (!computer || !computer->ReadDetails()) return false;
///   computer->List<IntList>("Status").Set(2);
///   return computer->Modify();
///
/// A class's model is a table of attributes and whatever it does differently. Every operation tells
/// the user why it has failed, unless its comment says otherwise.
class QX_API NModelDSDetails : public NModelDS {
public:
    using AttributeNames = std::initializer_list<std::string_view>;
    enum class Pairs { kLeave, kUpdate };

    /// The own name of the user whose values a container's new users can take.
    static constexpr std::string_view kTemplateName = "USER_TEMPLATE";

    ~NModelDSDetails() override;

    // Getting a model.

    /// The one model that everybody shares for the object. It does not check that the object
    /// exists.
    static Use<NModel> GetSnapinModel(std::string_view className, std::string_view object,
                                      NUpdate* dependent = nullptr);
    template <typename Model>
    static Use<Model> GetModel(std::string_view object, NUpdate* dependent = nullptr) {
        return GetSnapinModel(Model::kClassName, object, dependent).template As<Model>();
    }

    /// A model of the same class and object with lists of its own, not yet read. Whoever reads or
    /// edits does so in one of these, and neither loses nor saves the edits of another window. It
    /// follows the object's renames; all else is announced on the shared model.
    Use<NModelDSDetails> WorkingCopy();
    template <typename Model>
    static Use<Model> GetWorkingCopy(std::string_view object) {
        const Use<Model> shared = GetModel<Model>(object);
        return shared ? shared->WorkingCopy().template As<Model>() : nullptr;
    }

    // The lists. Each lasts as long as the model, and is empty until it is read.

    /// Null if the class has no such attribute.
    AttrList* GetAttribute(std::string_view name);
    /// For an attribute that the class is known to have, in a list of that class.
    template <typename TypedList = AttrList>
    TypedList& List(std::string_view name) {
        return dynamic_cast<TypedList&>(RequiredList(name));
    }
    /// The object's other names; null for an alias.
    AttrList* GetNamingAttrList();

    // Reading and writing.

    /// Reads the user's rights to the named attributes, or to all, and then their values, in place
    /// of what those lists held. If none of the named ones has a value, it answers false in
    /// silence.
    virtual bool ReadDetails(AttributeNames names = {});
    /// Empties every list.
    virtual void DeleteDetails();
    /// Writes the differences in one request, then the paired attributes of other objects, then the
    /// streams. After a failure the lists keep what is still to be written.
    bool Modify(Pairs pairs = Pairs::kUpdate);
    /// Gives the object another name in its container.
    bool Rename(std::string_view newName, bool deleteOldName) override;

    // Names.

    /// The name as the directory spells it, or that of the object that an alias stands for; the
    /// name itself if it cannot be read. Shows nothing.
    static std::string GetRealObjectName(std::string_view name);
    /// Case counts. Shows nothing.
    static bool IsObjectClass(std::string_view object, std::string_view className);
    /// The attribute that names the object: "C", "O", "OU", "L" or "CN".
    std::string_view GetTypeString() const;
    /// "CN=Ann" for "Ann" or "Ann.Sales".
    std::string MakeTypedName(std::string_view name) const;
    /// The full name of an object beside this one.
    std::string MakeFullName(std::string_view ownName) const;

    // User templates. Each answer is empty if there is none.

    static Use<NModelDSDetails> GetObjectTemplate(std::string_view container);
    /// The nearest one in or above this object.
    Use<NModelDSDetails> GetUserTemplate() const;
    /// That one, if the user wants its values copied.
    Use<NModelDSDetails> InheritTemplate() const;
    /// This container's own, which is created if it is missing.
    Use<NModelDSDetails> ModifyUserTemplate();
    /// Whether this container had one, and it is gone now.
    bool DeleteUserTemplate();

    // Files.

    /// Appends the directories and files of the volume of which this object is a trustee, each
    /// with `dependent`. kErrFailed, in silence, if the volume cannot be had; else the error of
    /// the connection or of mapping the object's name to its ID there, which have been shown, or
    /// the volume's answer, such as kErrNoObjectReadRights.
    ServerResult GetTrusteePaths(std::string_view volumeObject,
                                 std::vector<Use<NModelFSEntry>>& entries,
                                 NUpdate* dependent = nullptr) const;

    // The user who is logged in.

    /// Whether the user may write this object's ACL.
    bool IsSupervisor() const;
    bool IsSelf() const;
    /// A supervisor needs no old password.
    bool ChangePassword(std::string_view oldPassword, std::string_view newPassword);

    void Update(const NUpdateEvent& event) override;

protected:
    /// The table must outlive the model. Its order is the order of writing.
    NModelDSDetails(const NModelInit& init, std::uint32_t classType,
                    std::span<const AttributeRow> attributes);

    /// The full name for a new object; of `name`, only what stands before its first dot counts.
    static std::string NewObjectName(std::string_view container, std::string_view name);
    /// Creates an object with these values besides its class, and answers its full name as the
    /// directory stored it, which leaves out the blanks around its own.
    static std::optional<std::string> AddNamed(std::string_view container, std::string_view name,
                                               std::string_view className,
                                               const std::vector<AttributeValue>& values);
    /// Creates an object with these values besides its class, and answers its model.
    template <typename Model>
    static Use<Model> Create(std::string_view container, std::string_view name,
                             const std::vector<AttributeValue>& values = {}) {
        const auto object = AddNamed(container, name, Model::kClassName, values);
        return object ? GetModel<Model>(*object) : nullptr;
    }

    /// Makes the table's lists, once, when the first is needed. An override can then tie them.
    virtual void CreateAttributes();
    /// One pass over an object, which need not be this one, into this model's lists.
    bool Read(std::string_view object, InfoType infoType, AttributeNames names);
    /// Has each changed list put its differences, up to the first that fails.
    virtual DsResult UpdateDs(Buf_T& request);
    /// Brings other objects in step after the request was accepted: see DistList::WritePairs.
    virtual void UpdatePairs() {}
    /// One pair's other side: adds this object's name to the other object's attribute for
    /// ChangeType::kOverwriteValue, and removes it for kClearValue. A pair writer for WritePairs.
    bool MirrorOn(std::string_view other, std::string_view attribute, ChangeType change) const;
    /// Asked when the directory refused a value: shows which, and answers whether it found any.
    virtual bool CheckSyntaxErrors() { return false; }
    virtual Use<NModelDSDetails> CreateTemplate(std::string_view container);

private:
    std::span<const std::unique_ptr<AttrList>> Lists();
    AttrList& RequiredList(std::string_view name);
    void ForgetValues(AttributeNames names);
    bool TakeAttributes(Buf_T& reply, InfoType infoType);
    void ReportRefusal(DsResult result);
    bool UpdateStreams();

    std::span<const AttributeRow> attributes;
    std::vector<std::unique_ptr<AttrList>> lists;
    /// The shared model, of which this one is a working copy.
    Use<NModelDSDetails> original;
};
