#pragma once

namespace network {

class EntryEditor;
struct Entry;

/// Gives a new object the trustees that its class starts with.
void GrantDefaultRights(EntryEditor& editor, const Entry& entry);

}  // namespace network
