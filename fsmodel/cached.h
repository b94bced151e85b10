#pragma once

#include "client/common/results.h"

/// A record that is read from the server on first use, and kept until it is dropped.
template <typename Record>
class Cached {
public:
    /// Calls `read(record)` unless the record is held. After a failure, which goes to `error` if
    /// that is given, the answer is an empty record and the next call tries again.
    template <typename Read>
    const Record& Get(ServerResult* error, Read&& read) {
        const ServerResult result = held ? ServerResult{kSuccess} : read(record);
        held = result == kSuccess;
        if (!held) record = {};
        if (error) *error = result;
        return record;
    }

    void Hold(const Record& known) {
        record = known;
        held = true;
    }
    void Drop() { *this = {}; }

private:
    Record record{};
    bool held = false;
};
