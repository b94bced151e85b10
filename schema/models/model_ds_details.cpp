// Getting a model, and reading and writing its lists.

#include "schema/models/model_ds_details.h"

#include <stdexcept>

#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "platform/system/text.h"
#include "resources/schema/model_strings.h"
#include "schema/messages.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

// Numbers that go with the messages to tell which step failed.
enum Location {
    kGetModel = 105,
    kReadObject = 110,
    kTakeCount = 111,
    kTakeName = 112,
    kBadValue = 114,
    kDuplicate = 115,
};

// Empty if the buffer cannot be made or a name cannot be put into it. Without names the request
// stays empty, and Read then asks for all attributes.
std::optional<Buf_T> MakeReadRequest(NModelDSDetails::AttributeNames names) {
    std::optional<Buf_T> request = DSMakeBuf(DsOperation::kRead);
    for (const std::string_view name : names) {
        if (!request || DSPutAttrName(*request, name) != kSuccess) return std::nullopt;
    }
    return request;
}

// Gives two refusals their own text and the rest the general one. Read returns before this when
// named attributes are missing, so kErrNoSuchAttribute gets here only when all were asked for.
bool CheckRead(DsResult result) {
    return Check(result, kReadObject, str::kObjectNotRead,
                 {
                     {kErrNoSuchAttribute, str::kInsufficientRights},
                     {kErrNoSuchEntry, str::kObjectMayBeDeleted},
                 });
}

}  // namespace

// The table is kept as a span and not copied, so it has to outlive the model; the classes pass
// constants of static lifetime. No lists are made yet.
NModelDSDetails::NModelDSDetails(const NModelInit& init, std::uint32_t classType,
                                 std::span<const AttributeRow> attributes)
    : NModelDS(init), attributes(attributes) {
    SetBaseClassType(classType);
}

NModelDSDetails::~NModelDSDetails() = default;

// The alias check comes before the call because the model is made from the record. Empty after a
// report if the registry has no model to give.
Use<NModel> NModelDSDetails::GetSnapinModel(std::string_view className, std::string_view object,
                                            NUpdate* dependent) {
    NZRTInit record(object, className, dependent);
    record.CheckAlias();
    Use<NModel> model = NSnapin::CallSnapinFunc(kNewModel, record);
    if (!model) ERRORMSG(kGetModel, str::kModelNotFound);
    return model;
}

// A second model of the same object, with lists of its own, so that reading or editing it leaves
// this one's values alone.
Use<NModelDSDetails> NModelDSDetails::WorkingCopy() {
    // A copy passes the request on to its original, so copies never form a chain.
    if (original) return original->WorkingCopy();

    NZRTInit record(ObjectName(), BaseClass());
    record.SetAlias(IsAlias());
    record.SetContainer(Container());
    // Straight from the class's function, as the registry would answer this very model.
    const Use<NModel> made(NSnapin::CallSnapinFunc<>(kNewModel, record));
    Use<NModelDSDetails> copy = made.As<NModelDSDetails>();
    // The copy holds its original and is named as its dependent, which is how a rename reaches
    // Update.
    if (copy) copy->original = Use<NModelDSDetails>(this, copy.Get());
    return copy;
}

// Only a copy reacts, and only to a rename sent by its own original; it then takes over the new
// name and title.
void NModelDSDetails::Update(const NUpdateEvent& event) {
    if (event.message != NUPDATE_RENAME || !original || event.sender != original.Get()) return;
    SetObjectName(original->ObjectName());
    MakeTitle();
}

void NModelDSDetails::CreateAttributes() {
    for (const AttributeRow& row : attributes) lists.push_back(row.make(*this, row));
}

// The lists are made at the first request and in the table's order. A class with an empty table
// has none to make.
std::span<const std::unique_ptr<AttrList>> NModelDSDetails::Lists() {
    if (lists.empty() && !attributes.empty()) CreateAttributes();
    return lists;
}

// Letter case does not matter: "cn" finds the list of "CN". Null if the class's table has no such
// attribute.
AttrList* NModelDSDetails::GetAttribute(std::string_view name) {
    for (const auto& list : Lists()) {
        if (EqualsIgnoringCase(list->Name(), name)) return list.get();
    }
    return nullptr;
}

// For names that the class's own table must contain; a missing one is a mistake in the code and
// throws.
AttrList& NModelDSDetails::RequiredList(std::string_view name) {
    AttrList* list = GetAttribute(name);
    if (!list) throw std::out_of_range(Format("%s has no list of %s", BaseClass(), name));
    return *list;
}

// Goes through the lists already made and makes none, as new ones would have nothing to forget.
void NModelDSDetails::DeleteDetails() {
    for (const auto& list : lists) list->DeleteDetails();
}

// Rights come first: if they cannot be read, the values held so far are still there, since Read
// forgets them only in the second pass.
bool NModelDSDetails::ReadDetails(AttributeNames names) {
    return Read(ObjectName(), InfoType::kRights, names) &&
           Read(ObjectName(), InfoType::kValues, names);
}

bool NModelDSDetails::Read(std::string_view object, InfoType infoType, AttributeNames names) {
    const std::optional<Buf_T> request = MakeReadRequest(names);
    if (!request) return false;
    // The old values go before the first reply, because one reading may take several replies that
    // add to the same lists.
    if (infoType == InfoType::kValues) ForgetValues(names);

    const bool all = std::empty(names);
    Buf_T reply(maxResponse);
    DsIteration iteration(context, DsOperation::kRead);
    do {
        const DsResult result =
            QXDSRead(context, object, infoType, all, &*request, iteration, &reply);
        // An object without the named attributes is an ordinary case, so the caller gets false and
        // the user no message. The old values are gone by then.
        if (result == kErrNoSuchAttribute && !all) return false;
        if (!CheckRead(result) || !TakeAttributes(reply, infoType)) return false;
    } while (iteration.HasMore());
    return true;
}

// No names means all lists. The qualified call runs this class's own DeleteDetails, even if a
// derived class has another.
void NModelDSDetails::ForgetValues(AttributeNames names) {
    if (std::empty(names)) return NModelDSDetails::DeleteDetails();
    for (const std::string_view name : names) {
        if (AttrList* list = GetAttribute(name)) list->DeleteDetails();
    }
}

bool NModelDSDetails::TakeAttributes(Buf_T& reply, InfoType infoType) {
    std::uint32_t count = 0;
    if (!Check(QXDSGetAttrCount(context, reply, count), kTakeCount, str::kCannotReadReply)) {
        return false;
    }
    for (; count > 0; --count) {
        std::string name;
        std::uint32_t valueCount = 0;
        Syntax syntax{};
        const DsResult result = QXDSGetAttrName(context, reply, name, valueCount, syntax);
        if (!Check(result, kTakeName, str::kCannotReadReply)) return false;
        AttrList* list = GetAttribute(name);
        if (list && !list->Read(reply, valueCount, infoType)) return false;
    }
    return true;
}

// Sends the changed lists, then the pairs, commits both together, and writes the streams last.
// False if any of these steps reports a failure.
bool NModelDSDetails::Modify(Pairs pairs) {
    // The object and the other side of each pair change together, the security equivalences that
    // its lists write as the request is made among them: a workstation killed in between would
    // leave one side naming the other alone.
    DsChangesTogether together;
    // The lists record what they write on the other objects as they write it, and a mailbox the
    // name that it was stored under, but that holds only once it is committed: where the commit
    // fails, the next save writes it again.
    std::vector<std::pair<AttrList*, AttrList::Elems>> asRead;
    // Copied before UpdateDs, which may already change what the lists have recorded.
    for (const auto& list : lists) asRead.emplace_back(list.get(), list->CopyAsRead());
    // A function of its own, so that each early return still leads to Finish below.
    const auto send = [&] {
        std::optional<Buf_T> request = DSMakeBuf(DsOperation::kModifyObject);
        if (!request || UpdateDs(*request) != kSuccess) return false;
        if (const DsResult result = QXDSModifyObject(context, ObjectName(), *request)) {
            ReportRefusal(result);
            return false;
        }
        // The other objects are written only once the directory has accepted this object's own
        // request.
        if (pairs == Pairs::kUpdate) UpdatePairs();
        return true;
    };
    const bool sent = send();
    if (const DsResult result = together.Finish()) {
        // The commit failed, so nothing counts as written: each list gets back its record from
        // before the request, and the next save starts from that.
        for (auto& [list, copy] : asRead) list->TakeBackAsRead(std::move(copy));
        // A request refused has been told already.
        if (sent) CheckModified(ObjectName(), result);
        return false;
    }
    if (!sent) return false;
    // Only now do the edited values become the model's. After a failure above they stay as edits,
    // and the user can correct them and save again.
    for (const auto& list : lists) {
        if (list->IsChanged()) list->CopyVisToModel();
    }
    // By now the other values are committed, so a false from here means that a stream failed, not
    // that the whole save was undone.
    return UpdateStreams();
}

// Unchanged lists add nothing to the request. The first list that fails ends the work, and Modify
// then sends nothing.
DsResult NModelDSDetails::UpdateDs(Buf_T& request) {
    for (const auto& list : lists) {
        if (!list->IsChanged()) continue;
        if (const DsResult result = list->UpdateAttrVals(request)) return result;
    }
    return kSuccess;
}

void NModelDSDetails::ReportRefusal(DsResult result) {
    switch (result) {
    case kErrDuplicateValue: return ERRORMSG(kDuplicate, str::kDuplicateValue, result);
    case kErrMissingMandatory: return ShowError(str::kMandatoryProperty);
    case kErrNoSuchValue: return ShowWarning({str::kChangedElsewhere, ObjectTitle()});
    // The class's own check can point to the faulty value. The general message follows only if
    // that check finds nothing.
    case kErrSyntaxViolation:
        if (!CheckSyntaxErrors()) ERRORMSG(kBadValue, str::kObjectNotModified, result);
        return;
    default: CheckModified(ObjectName(), result);
    }
}

// Writes this object's name into an attribute of the other. For a group G with a member U,
// ModifyPair passes U and "Group Membership", and the value written is G.
bool NModelDSDetails::MirrorOn(std::string_view other, std::string_view attribute,
                               ChangeType change) const {
    const AttributeValue self{std::string(attribute), Syntax::kDistinguishedName, ObjectName()};
    return CheckModified(other, DSModifyValues(other, change, {self}));
}

bool NModelDSDetails::UpdateStreams() {
    bool written = true;
    // WriteStream stands first so that each list is written even after an earlier failure; the
    // other way round, the first false would skip the rest.
    for (const auto& list : lists) written = list->WriteStream() && written;
    return written;
}
