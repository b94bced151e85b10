#pragma once

#include <functional>

#include "fsmodel/cached.h"
#include "fsmodel/entry_fields.h"
#include "fsmodel/model_fs.h"
#include "fsmodel/name_spaces.h"
#include "fsmodel/trustee_info.h"

class NDirectoryHandle;

/// The server's answer for an object that exists already: here, a trustee that another workstation
/// has added since the list was read.
inline constexpr ServerResult kErrTrusteeAddedElsewhere = kErrObjectExists;

/// Which of an entry's names a rename changes.
enum class RenameScope {
    /// The name that it was created with, from which the server derives the others anew.
    kAllNames,
    /// Only that in the given name space.
    kOneName,
};

/// A directory or a file. Setters collect changes, which Write sends in one call; until then the
/// getters go on answering what the server has.
class QX_API NModelFSEntry : public NModelFS, public EntryFields {
public:
    /// The full names of the directory objects of the volume and of its server; empty if unknown.
    /// An entry made from nothing but its path, as one that has just appeared in a browser is,
    /// learns its volume's from the volume's root, once a model of that root knows it.
    const std::string& DSVolumeName() const;
    const std::string& DSServerName() const { return serverObject; }

    const QXENTRY_INFO& Info(ServerResult* error = nullptr) override;

    // Changing. A setter answers why the entry cannot be read, if so; the change is kept even then.

    ServerResult SetAttributes(std::uint32_t attributes);
    /// Turns some attributes on or off and keeps the others, so it needs the entry to be readable.
    ServerResult SetAttribute(std::uint32_t attributes, bool on);
    ServerResult SetInheritedRightsMask(FileRights mask);
    ServerResult SetCreationDate(std::uint16_t date);
    ServerResult SetCreationTime(std::uint16_t time);
    ServerResult SetOwnerID(ObjectId owner);
    ServerResult SetModifyDate(std::uint16_t date);
    ServerResult SetModifyTime(std::uint16_t time);
    ServerResult SetLastArchivedDate(std::uint16_t date);
    ServerResult SetLastArchivedTime(std::uint16_t time);
    ServerResult SetLastArchiverID(ObjectId archiver);

    // These give the bits that `bits` names the values in `values`, and keep the others as the
    // server has them now: another workstation may have changed them since the entry was read.

    ServerResult ChangeStoredAttributes(std::uint32_t bits, std::uint32_t values) {
        return ChangeStoredBits(kChangeAttributes, &QXENTRY_INFO::attributes, bits, values);
    }
    ServerResult ChangeStoredInheritedRights(FileRights bits, FileRights values) {
        return ChangeStoredBits(kChangeInheritedRights, &QXENTRY_INFO::inheritedRightsMask, bits,
                                values);
    }

    /// Sends the changes, then clears. After a failure they are kept for another try.
    ServerResult Write();
    /// Forgets the changes and what has been read.
    virtual void Clear();

    /// Renames the entry, and the model if the DOS name changes, and then writes. With kAllNames
    /// the name space is not looked at, and `newName` becomes the new DOS name. kErrFailed when the
    /// server cannot rename in that way: kAllNames needs type 2 or 4, names other than DOS type 4.
    virtual ServerResult SetNSNames(std::string_view nameSpace, std::string& newName,
                                    RenameScope scope);

    // The volume.

    ::VolumeNumber VolumeNumber(ServerResult* error = nullptr);
    using VolumeCall = std::function<ServerResult(const NConnectionID&, ::VolumeNumber)>;
    /// Makes the call once the server is connected and the volume's number is known.
    ServerResult OnVolume(const VolumeCall& call);
    /// kVolumeCompression and the like. Servers below type 4 have none.
    virtual std::uint32_t VolumeFeatures(ServerResult* error = nullptr);
    bool HasFeature(std::uint32_t feature, ServerResult* error = nullptr) {
        return VolumeFeatures(error) & feature;
    }

    // Name spaces. Below type 2 a server lists only DOS, and the entry's names give kErrFailed.

    const std::vector<NameSpace>& LoadedNameSpaces(ServerResult* error = nullptr);
    std::size_t NSCount(ServerResult* error = nullptr) { return LoadedNameSpaces(error).size(); }
    bool IsNSSupported(NameSpace space, ServerResult* error = nullptr);
    bool IsNFS() { return IsNSSupported(NameSpace::kNfs); }
    /// By their names.
    std::vector<std::string> SupportedNameSpaces(ServerResult* error = nullptr);
    /// kErrFailed for a name space that is not loaded.
    ServerResult NSName(NameSpace space, std::string& name);
    /// Replaces the list's contents.
    ServerResult AllNSNames(std::vector<NNameSpaceNames>& names);

    // Rights.

    /// Those of the user who is logged in. Having none is not a failure.
    ServerResult GetEffectiveRights(FileRights& rights);
    /// Those of any object; kErrFailed below type 2.
    ServerResult GetEffectiveRights(FileRights& rights, ObjectId objectID);
    /// The user's to the directory that holds the entry. Having none is not a failure.
    ServerResult GetHoldersEffectiveRights(FileRights& rights);
    /// Gives a copy of the list. An entry that has gone has an empty one.
    ServerResult GetTrustees(NFSTrusteeInfo& copy, bool reload = false);
    /// Sends the marked entries, up to the first that the server refuses. kErrInvalidPath, and
    /// nothing sent, when the entry that the list was read from no longer has the path: it has
    /// gone, or another one has taken its name. kErrTrusteeAddedElsewhere, and nothing sent, when
    /// an object added to the list is a trustee already: the server would replace its rights.
    ServerResult PutTrustees(const NFSTrusteeInfo& changes);

    /// Whether the last copy or move of this entry made a new one of the same name at the
    /// destination, which the views have to be told of.
    bool madeNewEntry = true;

protected:
    NModelFSEntry(const NModelInit& init, std::uint32_t classType);

    virtual ServerResult ReadInfo(const NDirectoryHandle& handle, QXENTRY_INFO& info) = 0;
    virtual ServerResult SendChanges(const NDirectoryHandle& handle,
                                     const QXENTRY_INFO& current) = 0;
    /// kErrBadDirectoryHandle where another entry now has the path of the one that was read, as
    /// when another workstation has removed it and made a new one of the same name: what was
    /// meant for the one that was read must not reach the other.
    ServerResult RefuseAnother(const NDirectoryHandle& handle, const QXENTRY_INFO& read);
    /// With the call that every server has.
    virtual ServerResult RenameInDos(const NDirectoryHandle& handle, std::string_view newName) = 0;

    /// Stores a value in a field of `pending`.
    template <typename Field>
    ServerResult Change(std::uint32_t changeBit, Field& field, Field value) {
        field = value;
        changeMask |= changeBit;
        ServerResult error = kSuccess;
        Info(&error);
        return error;
    }
    template <typename Bits>
    ServerResult ChangeStoredBits(std::uint32_t changeBit, Bits QXENTRY_INFO::*field, Bits bits,
                                  Bits values) {
        // Bits changed and changed back again are no change.
        if (!bits) return kSuccess;
        if (!(changeMask & changeBit)) {
            if (const ServerResult unreached = ReadAgain()) return unreached;
        }
        ServerResult error = kSuccess;
        const Bits before = changeMask & changeBit ? pending.*field : Info(&error).*field;
        if (error) return error;
        return Change(changeBit, pending.*field,
                      static_cast<Bits>((before & ~bits) | (values & bits)));
    }
    /// Takes the record as the server has it now, where the entry is still found there. Fails only
    /// where the server cannot be reached, which the connection has told.
    ServerResult ReadAgain();

    /// Only the fields that the mask names mean anything.
    QXENTRY_INFO pending;
    std::uint32_t changeMask = 0;

private:
    ServerResult RenameInNameSpace(NameSpace space, std::string& newName, RenameScope scope);
    ServerResult LoadTrustees(NFSTrusteeInfo& list);
    /// The number of the entry that has the model's path now; none where there is none.
    std::optional<EntryNumber> EntryAtPath();

    mutable std::string volumeObject;
    std::string serverObject;
    Cached<QXENTRY_INFO> record;
    Cached<::VolumeNumber> volumeNumber;
    Cached<std::vector<NameSpace>> nameSpaces;
    Cached<NFSTrusteeInfo> trustees;
};
