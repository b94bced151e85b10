#pragma once

#include <functional>

#include "schema/lists/attr_list.h"
#include "schema/values/simple_values.h"

/// Names of objects.
class QX_API DistList : public ListOf<DistStr, Syntax::kDistinguishedName> {
public:
    /// Gets ChangeType::kOverwriteValue for a name that was added and kClearValue for one that was
    /// removed, and answers whether it has carried the change out.
    using PairWriter = std::function<bool(const std::string& name, ChangeType change)>;

    using ListOf::ListOf;

    /// Calls the writer for each added name, then for each removed one. What it has carried out
    /// counts as read from then on, so that no later call repeats it.
    void WritePairs(const PairWriter& write);

    bool CheckError() const override;
};

/// The servers of a partition's master replicas. It is only read.
class QX_API ReplicaList : public DistList {
public:
    static constexpr Syntax kSyntax = Syntax::kReplicaPointer;
    using DistList::DistList;

private:
    void Fetched(const DsValue& value) override;
};
