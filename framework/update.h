#pragma once

// Models, icons and views hear of each other's changes here. Most code holds a Use (use.h) and
// never calls DepAdd or DepRemove itself.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/system/export.h"

class NUpdate;

enum NUPDATEMSG {
    /// The object is gone from the network; dependents let go of it.
    NUPDATE_DELETE = 32,
    /// What the object holds has changed; a view reads its list again.
    NUPDATE_REFRESH = 34,
    /// The object's details were written, or it has a new subordinate.
    NUPDATE_MODIFIED = 35,
    NUPDATE_RENAME = 36,
    /// The object's destructor is running, and every Use of it is empty already.
    NUPDATE_DESTROYED = 38,
};

/// What a dependent is told. The texts last only for the call.
struct NUpdateEvent {
    NUPDATEMSG message;
    /// With NUPDATE_MODIFIED: the full name and the class of a new subordinate, if there is one.
    std::string_view name;
    std::string_view className;
    const NUpdate* sender = nullptr;
};

/// An object that counts its uses and tells its dependents when it changes.
class QX_API NUpdate {
public:
    static constexpr int kRemovalRefused = -1;

    NUpdate();
    /// Tells its dependents, and stops being a dependent of anything.
    virtual ~NUpdate();
    NUpdate(const NUpdate&) = delete;
    NUpdate& operator=(const NUpdate&) = delete;

    /// Hears of a change to an object that this one depends on. It may do anything: let go, delete
    /// itself or other dependents, or bring about the sender's end.
    virtual void Update(const NUpdateEvent& event);
    /// Tells each dependent once, oldest first. Those that come meanwhile are not told.
    void NotifyDependents(NUPDATEMSG message, std::string_view name = {},
                          std::string_view className = {});

    /// Adds one use. The dependent, if any, hears of changes until its last use is taken back.
    void DepAdd(NUpdate* dependent);
    /// Takes back one use. With `autoDelete`, an object that nobody uses any more is deleted, and
    /// the answer is true.
    static bool DepRemove(NUpdate* object, NUpdate* dependent, bool autoDelete = true);
    int UseCount() const { return useCount; }
    std::size_t DependentCount() const { return dependents.size(); }

    /// Removes a shared object from the network, tells its dependents, and deletes it whoever still
    /// uses it. Answers 0, kRemovalRefused or the error of Remove; after a failure nothing changed.
    static int Delete(NUpdate* object);
    bool RemoveInProgress() const { return removeInProgress; }

protected:
    virtual bool OkToRemove();
    /// Removes what the object stands for from the network. Answers 0 or an error code.
    virtual int Remove();

private:
    template <typename T>
    friend class Watch;

    /// A dependent's place in the order of another object's dependents.
    using Ticket = std::uint64_t;
    struct Link {
        Ticket ticket = 0;
        int uses = 0;
    };

    std::map<Ticket, NUpdate*> dependents;
    std::map<NUpdate*, Link> dependsOn;
    Ticket nextTicket = 0;
    int useCount = 0;
    bool removeInProgress = false;
    /// Watches see it go when the destructor starts.
    std::shared_ptr<void> life;
};
