/*
 * Holds the objects of one context in a plain vector addressed by index. Adding, deleting and
 * sorting shift the entries, so an index or a pointer from GetObject holds only until the next
 * change.
 */
#include "partition/object_list.h"

#include <algorithm>

#include "client/common/class_names.h"
#include "partition/app_resource.h"
#include "platform/system/text.h"

namespace qxrepl {

bool NMObject::IsServer() const {
    // A server is known by its icon, not its class. The first test keeps an object without a
    // bitmap from counting as one.
    return bitmap && bitmap == NAppResource::Server();
}

bool NMObject::IsCountry() const {
    return baseClass == classes::kCountry;
}

bool NMObject::IsUnknown() const {
    return baseClass == classes::kUnknown;
}

bool NMObjectList::AddObject(NMObject object, int position) {
    if (objects.size() >= kMostListEntries) return false;
    // The default -1, like any position past the end, appends.
    const bool inside = position >= 0 && position <= GetElementCount();
    objects.insert(inside ? objects.begin() + position : objects.end(), std::move(object));
    return true;
}

int NMObjectList::FindObject(std::string_view name) const {
    // Compares exactly, case included, unlike NMReplicaList::FindReplica.
    const auto found = std::ranges::find(objects, name, &NMObject::GetName);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

const NMObject* NMObjectList::GetObject(int index) const {
    return index >= 0 && index < GetElementCount() ? &objects[index] : nullptr;
}

void NMObjectList::Delete(int index) {
    if (index >= 0 && index < GetElementCount()) objects.erase(objects.begin() + index);
}

void NMObjectList::Sort() {
    // In the language's order, as the browser shows the same objects.
    std::ranges::stable_sort(objects, [](const NMObject& a, const NMObject& b) {
        return CompareText(a.GetName(), b.GetName()) < 0;
    });
}

}  // namespace qxrepl
