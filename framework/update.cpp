/*
 * Counts an object's uses and carries its changes to its dependents. Each link is stored twice, in
 * the sender's dependents by ticket and in the dependent's dependsOn by object, and both sides
 * must change together. DepRemove deletes an object when its last use goes, Delete whoever still
 * uses it; once removeInProgress is set, neither starts a deletion.
 */
#include "framework/update.h"

#include "framework/use.h"

NUpdate::NUpdate() : life(std::make_shared<char>()) {}

NUpdate::~NUpdate() {
    // Every Use and Watch turns empty here, before the dependents are told, so none of them hands
    // out a half-destroyed object.
    life.reset();
    removeInProgress = true;
    NotifyDependents(NUPDATE_DESTROYED);
    for (const auto& [ticket, dependent] : dependents) dependent->dependsOn.erase(this);
    for (const auto& [object, link] : dependsOn) object->dependents.erase(link.ticket);
}

void NUpdate::Update(const NUpdateEvent&) {}

void NUpdate::NotifyDependents(NUPDATEMSG message, std::string_view name,
                               std::string_view className) {
    const NUpdateEvent event{message, name, className, this};
    const Watch<NUpdate> self(this);
    // The destructor has already reset life, so a Watch that is empty from the start means that
    // the object is ending, not that a call deleted it.
    const bool inDestructor = !self;
    const Ticket firstNewcomer = nextTicket;

    // Any call may change the dependents, so the next one is looked up afresh by its ticket.
    for (auto next = dependents.begin(); next != dependents.end() && next->first < firstNewcomer;) {
        const auto [ticket, dependent] = *next;
        dependent->Update(event);
        if (!self && !inDestructor) return;
        next = dependents.upper_bound(ticket);
    }
}

void NUpdate::DepAdd(NUpdate* dependent) {
    ++useCount;
    if (!dependent || dependent == this) return;
    Link& link = dependent->dependsOn[this];
    // A repeated use only raises the count; the dependent keeps its ticket and its place in the
    // order.
    if (link.uses++ > 0) return;
    link.ticket = nextTicket++;
    dependents.emplace_hint(dependents.end(), link.ticket, dependent);
}

bool NUpdate::DepRemove(NUpdate* object, NUpdate* dependent, bool autoDelete) {
    if (!object) return false;
    if (object->useCount > 0) --object->useCount;
    if (dependent) {
        const auto link = dependent->dependsOn.find(object);
        if (link != dependent->dependsOn.end() && --link->second.uses == 0) {
            object->dependents.erase(link->second.ticket);
            dependent->dependsOn.erase(link);
        }
    }

    const bool unused = object->useCount == 0 && object->dependents.empty();
    if (!autoDelete || !unused || object->removeInProgress) return false;
    object->removeInProgress = true;
    delete object;
    return true;
}

int NUpdate::Delete(NUpdate* object) {
    if (!object || object->removeInProgress) return 0;
    // Its users may let go while it asks a question or reports an error.
    const Use<NUpdate> held(object);
    if (!object->OkToRemove()) return kRemovalRefused;
    if (const int error = object->Remove()) return error;

    // Set before the dependents are told, so that a Delete called from one of their Updates
    // answers 0 and does not start over.
    object->removeInProgress = true;
    object->NotifyDependents(NUPDATE_DELETE);
    delete object;
    return 0;
}

bool NUpdate::OkToRemove() {
    return true;
}

int NUpdate::Remove() {
    return 0;
}
