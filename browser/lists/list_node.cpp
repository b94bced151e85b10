/*
 * Implements a browser row that lives on its listing record until an icon is asked for. The
 * getters for name and class prefer the model of an existing icon and otherwise read the record,
 * so they stay cheap for rows never drawn. Whatever adds or removes nodes calls the list's
 * BeforeChange first, which drops the row numbers; GetIndex has them made again.
 */
#include "browser/lists/list_node.h"

#include <algorithm>
#include <ranges>

#include "browser/browser.h"
#include "dircore/classes.h"
#include "dircore/fs_init.h"
#include "dircore/zrt_init.h"
#include "framework/snapins/snapin.h"

NBrwsListNode::NBrwsListNode(NBrwsList& list, std::unique_ptr<NModelInit> record)
    : list(list), record(std::move(record)) {}

NBrwsListNode::~NBrwsListNode() = default;

std::unique_ptr<NModelInit> NBrwsListNode::MakeRecord(std::string_view name,
                                                      std::string_view className) {
    if (className == classes::kDirectory || className == classes::kFile) {
        // The title starts behind the last colon or backslash: for SYS:PUBLIC\LOGIN.EXE that is
        // offset 11. Without either, npos + 1 wraps to 0 and the whole name is the title.
        auto entry = std::make_unique<NMFSEntryInfoInit>(
            name, className, NMFSEntryInfoInit::Known{.titleOffset = name.find_last_of(":\\") + 1});
        entry->SetContainer(className == classes::kDirectory);
        return entry;
    }
    auto object = std::make_unique<NZRTInit>(name, className);
    object->CheckAlias();
    return object;
}

NVisIcon* NBrwsListNode::GetVis() {
    if (icon) return icon.get();
    // Held here so that the model lives at least until the icon has been made from it.
    const Use<NModel> model = NSnapin::CallSnapinFunc(kNewModel, *record);
    const VIS_INFO info{.name = std::string(record->GetTitle()),
                        .model = model.Get(),
                        .node = this,
                        .view = &list.GetView(),
                        .drawStyle = list.GetDrawStyle()};
    icon = NSnapin::CallSnapinFunc(kNewIcon,
                                   NVisIconInit(record->GetName(), record->GetClass(), info));
    return icon.get();
}

void NBrwsListNode::Follow(std::string_view fullName) {
    // The name changes first. The icon's pointer is already null while the icon is destroyed, so
    // questions to the node in the meantime are answered from the record, under the new name.
    record->SetName(fullName);
    icon.reset();
}

std::string_view NBrwsListNode::GetName() const {
    const NModel* model = ExistingModel();
    return model ? model->ObjectName() : record->GetName();
}

std::string_view NBrwsListNode::GetTitle() const {
    if (icon) return icon->GetText();
    if (list.GetDrawStyle() == DrawStyle::kFullName) return record->GetName();
    return record->GetTitle();
}

std::string NBrwsListNode::GetClass() const {
    const NModel* model = ExistingModel();
    return model ? model->BaseClass() : record->GetClass();
}

bool NBrwsListNode::IsContainer() const {
    const NModel* model = ExistingModel();
    return model ? model->Container() : record->IsContainer();
}

int NBrwsListNode::GetIndex() const {
    // Called for its effect: after a change it numbers the rows again, and without it the index
    // could be out of date.
    list.Rows();
    return index;
}

int NBrwsListNode::GetLevel() const {
    return parent ? parent->GetLevel() + 1 : 0;
}

bool NBrwsListNode::HasNextSibling() const {
    // Valid only for a node that has been appended, since its siblings then include at least
    // itself and back() has something to return.
    return list.Below(parent).back().get() != this;
}

bool NBrwsListNode::Expand() {
    return true;
}

void NBrwsListNode::Collapse() {
    if (!IsExpanded()) return;
    // Must come before the children go, as the list's rows hold plain pointers to them.
    list.BeforeChange();
    // Destroyed once the node no longer has them, as what they own may ask about it.
    const std::unique_ptr<Nodes> gone = std::move(children);
}

bool NBrwsListNode::AddObject(std::string_view, std::string_view) {
    return false;
}

void NBrwsListNode::Delete() {
    list.BeforeChange();
    Nodes& siblings = list.Below(parent);
    // From the end, where the browser deletes a selection from.
    const auto place = std::ranges::find(siblings | std::views::reverse, this,
                                         &std::unique_ptr<NBrwsListNode>::get);
    // Destroyed once the siblings are in order again, as what it owns may ask about them.
    const std::unique_ptr<NBrwsListNode> self = std::move(*place);
    // A reverse iterator's base lies one element further on, hence the step. For B in A B C,
    // base() would be C, and after the step it is B, whose slot is now empty. The node itself is
    // destroyed on return, so callers must not use it afterwards.
    siblings.erase(std::next(place).base());
}
