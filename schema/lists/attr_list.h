#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/objects.h"
#include "schema/values/attr_elem.h"

class NModelDSDetails;

/// The values of one attribute, twice: as they were read, and as they have been edited. Pages see
/// and change only the edited ones, and the model writes the difference.
///
/// An index beyond the values is harmless: it reads as nothing and changes nothing.
class QX_API AttrList {
public:
    using Elems = std::vector<std::unique_ptr<AttrElem>>;

    struct Differences {
        std::vector<DsValue> added;
        std::vector<DsValue> removed;
    };

    virtual ~AttrList();
    AttrList(const AttrList&) = delete;
    AttrList& operator=(const AttrList&) = delete;

    const std::string& Name() const { return name; }
    Syntax GetSyntax() const { return syntax; }
    bool IsSingleValued() const { return singleValued; }

    // The edited values.

    std::size_t Count() const { return edited.size(); }
    bool IsEmpty() const { return edited.empty(); }
    const AttrElem* GetItem(std::size_t index) const;
    std::string GetString(std::size_t index = 0) const;
    std::string operator[](std::size_t index) const { return GetString(index); }
    std::vector<std::string> Strings() const;
    std::vector<DsValue> Values() const;
    /// Of the first value with that text, in any case.
    std::optional<std::size_t> GetIndex(std::string_view text) const;

    // Editing. Each answers whether it changed the list, and then marks it as changed. An addition
    // replaces the value of a single-valued list.

    bool Add(std::string_view text);
    bool Add(const AttrElem& value) { return AddValue(value.Get()); }
    bool AddValue(const DsValue& value);
    /// Sets as much of the value as its text stands for.
    bool Modify(std::size_t index, std::string_view text);
    bool ModifyValue(std::size_t index, const DsValue& value);
    bool Delete(std::size_t index);
    /// The first value with that text, in any case.
    bool DeleteAttr(std::string_view text);
    bool DeleteValue(const DsValue& value);
    void DeleteAll();
    /// Takes exactly the other list's edited values, unless it has none.
    void CopyTemplate(const AttrList& source);

    /// Only a changed list is compared and written.
    bool IsChanged() const { return changed; }
    /// Gives up the edits.
    void CopyModelToVis();
    /// Takes the edited values to be what the directory holds.
    void CopyVisToModel();
    const Elems& AsRead() const { return asRead; }
    /// A copy of the values as read, and as recorded since as written by the list itself, for
    /// TakeBackAsRead.
    Elems CopyAsRead() const;
    /// Where the writes that the list recorded since the copy were undone: the next save writes
    /// them again.
    void TakeBackAsRead(Elems copy) { asRead = std::move(copy); }
    Differences GetPairs() const;

    // The user's rights to the attribute: none until they have been read, and all for a list
    // without a model or a name.

    static bool CanRead(std::uint32_t rights);
    static bool CanModify(std::uint32_t rights);
    bool CanRead() const { return CanRead(rights); }
    virtual bool CanModify() const { return CanModify(rights); }
    /// Takes the subject's rights in place of the user's.
    void ReadRights(std::string_view subject);

    // Objects that values name.

    /// False only if the directory says that there is no such object.
    static bool CheckObject(std::string_view object);
    /// Reports an object that cannot be read.
    static bool IsObjectClass(std::string_view object, std::string_view className);

    // For the model.

    /// Takes the attribute's values, or the rights to it, out of a reply. False after a failure.
    bool Read(Buf_T& reply, std::uint32_t valueCount, InfoType infoType);
    /// Puts the differences into a request. A failure has been reported, and keeps the request from
    /// being sent.
    virtual DsResult UpdateAttrVals(Buf_T& request);
    /// After the request was accepted: writes what is kept in a file. False after a failure.
    virtual bool WriteStream() { return true; }
    /// Shows the values that name no object, and answers whether there are any.
    virtual bool CheckError() const { return false; }
    /// Forgets all values.
    virtual void DeleteDetails();

protected:
    AttrList(NModelDSDetails* model, std::string_view name, Syntax syntax, bool singleValued);

    /// Null for a value that the list does not hold.
    virtual std::unique_ptr<AttrElem> MakeElem(const DsValue& value) const = 0;
    virtual std::unique_ptr<AttrElem> ParseElem(std::string_view text) const = 0;
    /// Adds a value that the directory holds to both sets of values.
    virtual void Fetched(const DsValue& value);
    /// What UpdateAttrVals does, without reporting a failure.
    virtual DsResult PutDifferences(Buf_T& request) const;

    // For a list that changes the directory itself, so that a second write repeats nothing.
    void RecordAdded(const DsValue& value);
    void RecordRemoved(const DsValue& value);

    /// Shows those of the objects that do not exist, and answers whether there are any.
    static bool ReportMissingObjects(const std::vector<std::string>& objects,
                                     std::string_view caption);

    /// Only for a list that has one.
    NModelDSDetails& Model() const { return *model; }
    bool HasModel() const { return model != nullptr; }

private:
    bool Append(std::unique_ptr<AttrElem> value);
    std::vector<DsValue> RespelledValues() const;

    NModelDSDetails* model;
    std::string name;
    Syntax syntax;
    bool singleValued;
    bool changed = false;
    std::uint32_t rights;
    Elems asRead;
    Elems edited;
};

/// The base of the lists whose values are of the class `Elem`, usually of the syntax `kUsual`.
/// Made without a model, a list stands by itself: `DistList chosen;`.
template <typename Elem, Syntax kUsual>
class QX_API ListOf : public AttrList {
public:
    using Record = typename Elem::RecordType;
    static constexpr Syntax kSyntax = kUsual;

    explicit ListOf(NModelDSDetails* model = nullptr, std::string_view name = {},
                    Syntax syntax = kUsual, bool singleValued = false)
        : AttrList(model, name, syntax, singleValued) {}

    const Elem* GetItem(std::size_t index) const {
        return static_cast<const Elem*>(AttrList::GetItem(index));
    }
    /// A blank one beyond the values: 0, false, or a record of empty texts.
    Record Get(std::size_t index = 0) const {
        const Elem* item = GetItem(index);
        return item ? item->Value() : Record{};
    }
    /// Replaces the first value, or adds it.
    void Set(const Record& value) { IsEmpty() ? AddValue(value) : ModifyValue(0, value); }

protected:
    std::unique_ptr<AttrElem> MakeElem(const DsValue& value) const override {
        const Record* record = std::get_if<Record>(&value);
        return record ? std::make_unique<Elem>(*record) : nullptr;
    }
    std::unique_ptr<AttrElem> ParseElem(std::string_view text) const override {
        return std::make_unique<Elem>(Elem::FromText(text));
    }
};
