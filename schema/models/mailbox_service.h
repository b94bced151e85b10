#pragma once

// What the class models ask of the messaging service. Its code lives beside them and installs
// itself when the library starts; the models know only this.

#include <memory>
#include <string_view>

#include "platform/system/export.h"

class AttrList;
class NModelDSDetails;
struct AttributeRow;

class QX_API MailboxService {
public:
    virtual ~MailboxService() = default;

    /// Null until one is installed. The last one installed stays until the program ends.
    static MailboxService* Installed();
    static void Install(std::unique_ptr<MailboxService> service);

    /// The lists of "Mailbox ID" and of "Mailbox Location", which carry the mailbox along with
    /// their values.
    virtual std::unique_ptr<AttrList> MakeIdList(NModelDSDetails& model,
                                                 const AttributeRow& row) = 0;
    virtual std::unique_ptr<AttrList> MakeLocationList(NModelDSDetails& model,
                                                       const AttributeRow& row) = 0;
    /// Removes the mailbox of a user that is to be deleted, which has been read. False, after a
    /// report, if the user has to stay so that no mail is lost.
    virtual bool RemoveUserMailbox(NModelDSDetails& user) = 0;
    /// Gives the mailbox directory of an object that has been read the name `newId`, and the
    /// object that "Mailbox ID". False after a failure, which has been reported.
    virtual bool RenameMailboxDirectory(NModelDSDetails& owner, std::string_view newId) = 0;
};
