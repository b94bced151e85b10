/*
 * Passes a raw request to the handler registered for its function number, which writes its answer
 * into the caller's reply buffer. The table also sets the access of the transaction in which the
 * handler runs.
 */
#include "client/qxcalls/request.h"

#include <algorithm>

#include "client/common/storage_records.h"
#include "client/qxcalls/files/internal/name_space_requests.h"
#include "client/qxcalls/files/name_spaces.h"
#include "network/storage/storage.h"

using namespace qxcalls;

namespace {

struct Service {
    std::uint8_t function;
    void (*answer)(Network&, const Connection&, std::span<const std::byte> request,
                   std::span<std::byte> reply);
    Access access;
};

// A handler that changes anything needs kWrite here, since QXRequest takes the access from its
// row.
constexpr Service kServices[] = {
    {kNameSpaceFunction, AnswerNameSpaceRequest, Access::kRead},
    {storage::kLookupFunction, network::AnswerStorageLookup, Access::kRead},
    {storage::kRequestFunction, network::AnswerStorageRequest, Access::kWrite},
};

}  // namespace

ServerResult QXRequest(ConnectionHandle connection, std::uint8_t function,
                       std::span<const std::byte> request, std::span<std::byte> reply) {
    const Service* service = std::ranges::find(kServices, function, &Service::function);
    // An unknown function is answered before the connection is looked at.
    if (service == std::end(kServices)) return kErrNotSupported;
    if (function == kNameSpaceFunction) {
        // An empty result means no answer could be given this way, and the request goes on to the
        // transaction below.
        if (const auto kept = KeptNameSpaceRequest(connection, request, reply)) return *kept;
    }
    return ServerCall(__func__, connection, service->access,
                      [&](Network& network, const Connection& attached) {
                          service->answer(network, attached, request, reply);
                      });
}
