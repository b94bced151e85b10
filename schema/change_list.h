#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "schema/requests.h"

/// Changes to several objects that belong together: one request for each object, and if one is
/// refused, those before it are undone. Nothing is shown.
class QX_API ChangeList {
public:
    struct Outcome {
        /// The failure that ended the work, or else the first.
        DsResult error = kSuccess;
        /// Some of the changes stand in spite of it: the undoing failed too, or what failed was a
        /// change of "Security Equals", which does not stop the others.
        bool partlyApplied = false;
    };

    /// The type is ChangeType::kOverwriteValue or kClearValue. The object that was named last is
    /// changed first; of one object's changes, the first goes first and the rest in reverse.
    void Add(std::string_view object, ChangeType type, AttributeValue value);
    [[nodiscard]] Outcome Apply() const;

private:
    struct Target {
        std::string object;
        std::vector<ValueChange> changes;
    };

    std::deque<Target> targets;
};
