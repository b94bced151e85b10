#pragma once

// The owners, modifiers and archivers of entries. On a connection that is authenticated to the
// directory they are its objects; on any other, users and groups of the server's bindery.

#include <string>

#include "client/qxnet/context.h"
#include "dircore/servers/connection_id.h"

class NModelFS;

namespace qxpagesc {

class EntryObjectNames {
public:
    explicit EntryObjectNames(const NModelFS& entry);

    bool UsesDirectory() const { return usesDirectory; }
    const NConnectionID& Connection() const { return connection; }

    struct Found {
        /// Empty for an ID that names nobody.
        std::string name;
        /// The directory's or the server's code; 0 for success.
        int code = 0;
        /// The ID is one of an object that no longer exists.
        bool missing = false;
    };

    /// The IDs 0 and 0x01000002 name nobody, and are no failure. Where the connection could not be
    /// made, this and IdOf give its error, which it has told.
    Found NameOf(ObjectId id);
    /// A bindery name may be a user's or a group's. The code, 0 for success.
    int IdOf(const std::string& name, ObjectId& id);

private:
    NConnectionID connection;
    bool usesDirectory;
    DsContext context;
    DsResult contextResult = kSuccess;
};

}  // namespace qxpagesc
