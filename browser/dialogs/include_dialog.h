#pragma once

struct NBrowserFilterPrefs;
class TWindowsObject;

namespace qxtree {

/// Asks which classes a browser shows, and which names pass its two filters. False after Cancel,
/// which leaves the preferences as they were.
bool EditFilter(TWindowsObject* parent, NBrowserFilterPrefs& prefs);

}  // namespace qxtree
