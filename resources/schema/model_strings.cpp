/*
 * Supplies the wording for what the models of every class have in common: reading, creating,
 * renaming and writing objects, login scripts, passwords and user templates. Callers know only the
 * numbers from the header; the table pairs each with its text while static objects are being
 * constructed. The order of construction between source files is not fixed, so another file's
 * static initializer must not count on these texts. Code that reports a failure picks the most
 * specific number it can, since several texts differ only in how much they claim to know about the
 * cause.
 */
#include "resources/schema/model_strings.h"

#include "platform/resources/define.h"

namespace {

// Only the two "changed at another workstation" texts have a placeholder, a %s for the object's
// name. Four others end in a line break because the caller's own text follows: the property, the
// invalid entries, the object that could not be modified, and the template's container. For
// example, kInvalidEntries followed by "Location" shows the heading with Location on the line
// below. The limit of 256 characters is written out in two texts, so a change to it must reach
// both. Long texts are joined from adjacent literals, and each piece must keep its trailing space
// or two words run together.
const res::Strings kStrings{
    {str::kConsoleName, "Tessark Administrator"},
    {str::kOperationMayFail, "Due to an unknown error, the current operation may fail."},
    {str::kRequestFailed, "An error occurred. The current operation may fail."},
    {str::kCannotAllocateBuffer,
     "A buffer could not be allocated. The current operation may fail."},
    {str::kModelNotFound, "The model object could not be found. The current operation may fail."},
    {str::kInsufficientRights, "You do not have sufficient rights to complete this operation."},

    {str::kProtocolIpx, "IPX"},
    {str::kProtocolAppleTalk, "AppleTalk"},
    {str::kProtocolSdlc, "SDLC"},
    {str::kProtocolEthernet, "EtherNet/TokenRing"},
    {str::kProtocolIp, "TCP/IP"},
    {str::kProtocolOsi, "OSI"},

    {str::kObjectMayBeDeleted,
     "The object cannot be read. It may have been deleted from another workstation,\n or you may "
     "not have sufficient rights to read it."},
    {str::kCannotReadReply,
     "An error occurred during an attempt to read an object. The operation may fail."},
    {str::kObjectNotRead, "The object could not be read."},

    {str::kObjectNameTaken,
     "An object with that name already exists. Please try a different name."},
    {str::kIllegalObjectName,
     "An invalid name was entered. The name may have characters that are not supported or the name "
     "may be too long.  The maximum length of a distiguished name is 256 characters."},
    {str::kObjectNotRenamed, "The object could not be renamed."},
    {str::kObjectBeingMoved,
     "This object is in process of being moved.  The operation cannot be completed"},
    {str::kFullNameTooLong,
     "A name was entered that would create a distinguished name longer than the maximum allowed in "
     "Directory Services. The maximum length of a distiguished name is 256 characters."},

    {str::kDuplicateValue,
     "A duplicate value or alias of a duplicate value has been entered into one of the object's "
     "fields."},
    {str::kObjectNotModified, "The object could not be modified."},
    {str::kPropertyNeedsObject, "This property requires valid Directory Services object.\n"},
    {str::kInvalidEntries, "The following entries are invalid:\n"},
    {str::kMandatoryProperty, "You cannot delete a mandatory property."},
    {str::kNoRightToModifyObject, "Due to insufficient rights, unable to modify the object:\n"},
    {str::kTooManyChanges,
     "You have made too many changes to the property values, reduce the number of changes and try "
     "again.  "},

    {str::kChangedElsewhere,
     "%s was changed at another workstation after it was read here, so your changes were not "
     "saved: they would have undone that change.\n\nWhat you entered is still in the window. To "
     "see what is stored now, choose Cancel and open the object again, then enter your changes "
     "there."},

    {str::kCannotOpenScript, "The login script file could not be opened."},
    {str::kCannotReadScript, "The login script file could not be read."},
    {str::kCannotWriteScript, "The login script file could not be written."},
    {str::kCannotCloseScript, "The login script file could not be closed."},
    {str::kCannotTruncateScript,
     "The login script file could not be changed. The previous login script may not be deleted "
     "completely."},
    {str::kStreamChangedElsewhere,
     "The login script of %s was changed at another workstation after it was read here, so your "
     "changes to it were not saved: they would have undone that change.\n\nWhat you entered is "
     "still in the window. To see what is stored now, choose Cancel and open the object again, "
     "then enter your changes there."},

    {str::kPasswordNotChanged, "The password could not be changed."},
    {str::kPasswordNotUnique, "A previous password cannot be used; enter a unique password."},
    {str::kPasswordTooShort, "The password is too short."},
    {str::kPasswordInvalid, "The password is invalid."},
    {str::kPasswordExpired, "The password has expired."},

    {str::kConfirmInheritTemplate,
     "Do you want to copy the properties of the user template from this container:\n"},
    {str::kCreateUserTemplate, "Create User Template"},
};

}  // namespace
