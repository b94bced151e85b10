/*
 * Keeps a table of the rights that objects of certain classes start with, and grants a new object
 * the rows that fit it. GrantDefaultRights goes through the whole table, so an object gets each
 * row whose class it belongs to. It writes nothing itself but hands every grant to the editor it
 * is given.
 */
#include "network/directory/default_trustees.h"

#include "network/directory/entry_editor.h"

namespace network {
namespace {

// Marks rows whose trustee is the new object, whose ID is not known until it exists.
constexpr EntryId kItself = kNoEntry;

// `rights` are attribute rights, except where `attribute` is kEntryRightsName; there they are
// rights to the object as a whole.
struct DefaultTrustee {
    std::string_view className;
    EntryId trustee;
    std::string_view attribute;
    std::uint32_t rights;
};

// A container's own rights reach the users in it. A group gets its trustees from whoever makes it.
constexpr DefaultTrustee kDefaultTrustees[] = {
    {"User", kItself, kAllAttributesName, kAttrRead},
    {"User", kItself, "Login Script", kAttrRead | kAttrWrite},
    {"User", kItself, "Print Job Configuration", kAttrRead | kAttrWrite},
    {"User", kRootId, "Group Membership", kAttrRead},
    {"User", kPublicId, "Message Server", kAttrRead},
    {"Organization", kItself, "Login Script", kAttrRead},
    {"Organization", kItself, "Print Job Configuration", kAttrRead},
    {"Organizational Unit", kItself, "Login Script", kAttrRead},
    {"Organizational Unit", kItself, "Print Job Configuration", kAttrRead},
    {"Server", kItself, kEntryRightsName, kEntrySupervisor},
    {"Server", kPublicId, "Network Address", kAttrRead},
    {"Server", kRootId, "Version", kAttrRead},
    {"Volume", kRootId, "Host Server", kAttrRead},
    {"Volume", kRootId, "Host Resource Name", kAttrRead},
    {"Queue", kRootId, kAllAttributesName, kAttrRead},
    {"Directory Map", kRootId, "Path", kAttrRead},
};

}  // namespace

void GrantDefaultRights(EntryEditor& editor, const Entry& entry) {
    for (const auto& [className, trustee, attribute, rights] : kDefaultTrustees) {
        if (!entry.objectClass->IsA(className)) continue;
        // For a user, the five "User" rows make the user a trustee of itself three times, the root
        // once and [Public] once.
        editor.Grant(trustee == kItself ? entry.id : trustee, attribute, rights);
    }
}

}  // namespace network
