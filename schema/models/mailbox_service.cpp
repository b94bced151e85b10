/*
 * Holds the one installed messaging service and chooses, for each mailbox list that is made,
 * between the service's own list and a plain one.
 */
#include "schema/models/mailbox_service.h"

#include "schema/models/attribute_table.h"

namespace {

// The static is made at the first call, so a service may be installed while other static objects
// are still being set up.
std::unique_ptr<MailboxService>& Service() {
    static std::unique_ptr<MailboxService> installed;
    return installed;
}

}  // namespace

MailboxService* MailboxService::Installed() {
    return Service().get();
}

// A service installed earlier is destroyed here, so a pointer got from Installed must not be kept
// across this call.
void MailboxService::Install(std::unique_ptr<MailboxService> service) {
    Service() = std::move(service);
}

// Without the messaging service, the ID is a text and the location a name like any other.
std::unique_ptr<AttrList> qxschema::MakeMailboxId(NModelDSDetails& model, const AttributeRow& row) {
    // Asked anew for each list: lists made before the service was installed stay plain.
    if (MailboxService* const service = MailboxService::Installed()) {
        return service->MakeIdList(model, row);
    }
    return MakeList<CiList>(model, row);
}

std::unique_ptr<AttrList> qxschema::MakeMailboxLocation(NModelDSDetails& model,
                                                        const AttributeRow& row) {
    if (MailboxService* const service = MailboxService::Installed()) {
        return service->MakeLocationList(model, row);
    }
    return MakeList<DistList>(model, row);
}
