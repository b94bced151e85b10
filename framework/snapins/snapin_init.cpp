/*
 * Builds, copies and moves the records that snap-in functions are called with. A record owns its
 * name as a bare array without a terminating null, so the array and nameSize must change together.
 * The class name is a pointer to the string that Interned returns, and the parent and model are
 * borrowed, never deleted here.
 */
#include "framework/snapins/snapin_init.h"

#include <algorithm>
#include <utility>

#include "framework/containers/interned.h"
#include "framework/model.h"

// A listing makes one for each object that it lists.
static_assert(sizeof(NModelInit) <= 40);

NSnapinInit::NSnapinInit(std::string_view name, std::string_view className, NUpdate* parent)
    : name(name.empty() ? nullptr : std::make_unique_for_overwrite<char[]>(name.size())),
      className(&Interned(className)),
      parent(parent),
      nameSize(static_cast<std::uint32_t>(name.size())) {
    std::ranges::copy(name, this->name.get());
}

void NSnapinInit::SetName(std::string_view newName) {
    name = newName.empty() ? nullptr : std::make_unique_for_overwrite<char[]>(newName.size());
    nameSize = static_cast<std::uint32_t>(newName.size());
    std::ranges::copy(newName, name.get());
}

NSnapinInit::NSnapinInit(const NSnapinInit& other)
    : NSnapinInit(other.GetName(), other.GetClass(), other.parent) {}

NSnapinInit& NSnapinInit::operator=(const NSnapinInit& other) {
    // The copy is complete before the move touches this record, so a failed allocation leaves it
    // as it was.
    if (this != &other) *this = NSnapinInit(other);
    return *this;
}

// The length goes to 0 along with the array, or GetName would pair a null pointer with the old
// length.
NSnapinInit::NSnapinInit(NSnapinInit&& other) noexcept
    : name(std::move(other.name)),
      className(other.className),
      parent(other.parent),
      nameSize(std::exchange(other.nameSize, 0)) {}

NSnapinInit& NSnapinInit::operator=(NSnapinInit&& other) noexcept {
    name = std::move(other.name);
    className = other.className;
    parent = other.parent;
    nameSize = std::exchange(other.nameSize, 0);
    return *this;
}

NSnapinInit::~NSnapinInit() = default;

std::string_view NModelInit::GetTitle() const {
    return GetName();
}

NBrowserAddInit::~NBrowserAddInit() = default;

NModelQueryInit::NModelQueryInit(NModel& model)
    : NSnapinInit(model.ObjectName(), model.BaseClass()), model(model) {}

NModelQueryInit::~NModelQueryInit() = default;

NAliasInit::~NAliasInit() = default;

NTrusteeDropInit::~NTrusteeDropInit() = default;
