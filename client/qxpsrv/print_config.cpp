/*
 * Creates print servers, printers and queues in the directory, and reads or adds to a queue's
 * attributes. Every call first refuses a mode other than kDirectoryObject. Objects are made by
 * AddObject, which writes attributes and class into one request. Linking a printer to a print
 * server and giving a queue its folder on a volume take several steps; when a later step fails,
 * the printer or folder just made is removed and the error of the failed step is returned.
 */
#include "client/qxpsrv/print_config.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "client/common/results.h"
#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/entries.h"
#include "client/qxnet/buffer.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/servers.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace {

// attribute is only a view, so it must refer to text that outlives the request being built, such
// as a literal.
struct Value {
    std::string_view attribute;
    Syntax syntax;
    DsValue value;
};

constexpr std::string_view kQueuesFolder = "QUEUES";

int AddObject(ContextHandle context, std::string_view object, std::string_view className,
              const std::vector<Value>& values) {
    Buf_T request;
    if (const DsResult result = QXDSInitBuf(context, DsOperation::kAddObject, request)) {
        return result;
    }
    std::vector<Value> all = values;
    all.push_back({"Object Class", Syntax::kClassName, std::string(className)});
    // Each value goes in right after the name of its attribute, which is what ties the two
    // together in the request.
    for (const Value& value : all) {
        if (const DsResult result = QXDSPutAttrName(context, request, value.attribute)) {
            return result;
        }
        if (const DsResult result = QXDSPutAttrVal(context, request, value.syntax, value.value)) {
            return result;
        }
    }
    return QXDSAddObject(context, object, request);
}

// Gives kErrNoSuchAttribute also when the first value is not text; the output is then unchanged.
int FirstValue(ContextHandle context, std::string_view object, std::string_view attribute,
               std::string& text) {
    std::vector<DsValue> values;
    if (const DsResult result = ReadAttributeValues(context, object, attribute, values)) {
        return result;
    }
    const auto* first = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
    if (!first) return kErrNoSuchAttribute;
    text = *first;
    return kSuccess;
}

/// An authenticated connection to the server that a full name such as "MAIN.Acme" names.
int Connect(std::string_view serverObject, ConnectionHandle& connection) {
    const std::string server = ToUpper(serverObject.substr(0, serverObject.find('.')));
    const ServerResult attached = QXAttachToFileServer(server, connection);
    // Being attached already is as good as a new attachment; the login below follows in both
    // cases.
    if (attached != kSuccess && attached != kErrAlreadyAttached) return attached;
    return QXDSAuthenticate(connection);
}

}  // namespace

int QXPSCfgAddPrintServer(PrintConfigMode mode, ContextHandle context, std::string_view object) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    return AddObject(context, object, "Print Server", {});
}

// Links both ways: the printer names its print server and the server gets the printer, each with
// the number as the level. A negative number asks for the lowest free one, which is written back
// only on success. With no print server the number is neither read nor set.
int QXPSCfgAddPrinter(PrintConfigMode mode, ContextHandle context, std::string_view printServer,
                      std::string_view object, std::int32_t& number) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    if (printServer.empty()) return AddObject(context, object, "Printer", {});

    std::vector<DsValue> printers;
    const DsResult read = ReadAttributeValues(context, printServer, "Printer", printers);
    // A print server may have no printers yet; the missing attribute leaves the list empty, and
    // the first number chosen is 0.
    if (read != kSuccess && read != kErrNoSuchAttribute) return read;
    std::int32_t chosen = number;
    const auto isTaken = [&](std::int32_t candidate) {
        return std::ranges::any_of(printers, [&](const DsValue& value) {
            const auto* printer = std::get_if<Typed_Name_T>(&value);
            return printer && printer->level == std::uint32_t(candidate);
        });
    };
    if (chosen < 0) {
        // With levels 0, 1 and 3 in use this stops at 2.
        for (chosen = 0; isTaken(chosen);) ++chosen;
    }
    const Typed_Name_T link{std::string(printServer), std::uint32_t(chosen)};
    if (const int result =
            AddObject(context, object, "Printer", {{"Print Server", Syntax::kTypedName, link}})) {
        return result;
    }
    Buf_T request;
    // Each step runs only while result is still zero, so the first failure falls through to the
    // removal below.
    DsResult result = QXDSInitBuf(context, DsOperation::kModifyObject, request);
    const DsValue value = Typed_Name_T{std::string(object), std::uint32_t(chosen)};
    if (!result) result = QXDSPutChange(context, request, ChangeType::kAddValue, "Printer");
    if (!result) result = QXDSPutAttrVal(context, request, Syntax::kTypedName, value);
    if (!result) result = QXDSModifyObject(context, printServer, request);
    if (result) {
        // Without this the printer would remain, pointing to a server that does not list it. The
        // removal's own result is dropped in favour of the first error.
        QXDSRemoveObject(context, object);
        return result;
    }
    number = chosen;
    return kSuccess;
}

int QXPSCfgAddPrintQueue(PrintConfigMode mode, ContextHandle context, std::string_view object,
                         std::string_view volume) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string host;
    std::string volumeName;
    if (const int result = FirstValue(context, volume, "Host Server", host)) return result;
    if (const int result = FirstValue(context, volume, "Host Resource Name", volumeName)) {
        return result;
    }
    ConnectionHandle connection = kNoConnection;
    if (const int result = Connect(host, connection)) return result;

    // A name that no other queue's directory has, found from the queue's own name.
    const std::string root = volumeName + ":" + std::string(kQueuesFolder);
    // The result is not looked at, as the folder may exist from an earlier queue; the result that
    // counts is that of the queue's own folder.
    QXCreateDirectory(connection, kNoDirectoryHandle, root, 0);
    std::uint32_t key = static_cast<std::uint32_t>(std::hash<std::string_view>{}(object));
    std::string folder;
    ServerResult made = kErrNotFound;
    // kErrNotFound is the starting value, so the first attempt runs, and also the one result that
    // moves on to the next key. A key of 0000002A tries QUEUES\0000002A.QDR, then
    // QUEUES\0000002B.QDR, up to 256 names; past FFFFFFFF the unsigned key goes on at 0.
    for (int attempt = 0; attempt < 256 && made == kErrNotFound; ++attempt, ++key) {
        folder = Format("%s\\%08X.QDR", kQueuesFolder, key);
        made = QXCreateDirectory(connection, kNoDirectoryHandle, volumeName + ":" + folder, 0);
    }
    if (made != kSuccess) return made;

    const int result = AddObject(context, object, "Queue",
                                 {{"Queue Directory", Syntax::kCaseIgnoreString, folder},
                                  {"Volume", Syntax::kDistinguishedName, std::string(volume)},
                                  {"Host Server", Syntax::kDistinguishedName, host}});
    if (result != kSuccess) {
        // No queue refers to the folder if the object was not made, so it is removed; the shared
        // parent folder stays.
        QXDeleteDirectory(connection, kNoDirectoryHandle, volumeName + ":" + folder);
    }
    return result;
}

namespace {

std::string_view AttributeName(PrintQueueAttribute attribute) {
    switch (attribute) {
    case PrintQueueAttribute::kServerAndQueue: return "Host Resource Name";
    case PrintQueueAttribute::kHostServer: return "Host Server";
    case PrintQueueAttribute::kAccessControl: return "ACL";
    }
    // Reached by a value outside the enumeration; the caller takes the empty name as a reason to
    // refuse.
    return {};
}

}  // namespace

int QXPSCfgGetFirstPrintQueueAttr(PrintConfigMode mode, ContextHandle context,
                                  std::string_view queue, PrintQueueAttribute attribute,
                                  std::string& value) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    const std::string_view name = AttributeName(attribute);
    // ACL values are not text, so FirstValue could not return one.
    if (name.empty() || attribute == PrintQueueAttribute::kAccessControl) {
        return kErrInvalidParameter;
    }
    return FirstValue(context, queue, name, value);
}

int QXPSCfgAddPrintQueueAttr(PrintConfigMode mode, ContextHandle context, std::string_view queue,
                             PrintQueueAttribute attribute, const Object_ACL_T& value) {
    if (mode != PrintConfigMode::kDirectoryObject ||
        attribute != PrintQueueAttribute::kAccessControl) {
        return kErrInvalidParameter;
    }
    Buf_T request;
    DsResult result = QXDSInitBuf(context, DsOperation::kModifyObject, request);
    if (!result) result = QXDSPutChange(context, request, ChangeType::kAddValue, "ACL");
    if (!result) result = QXDSPutAttrVal(context, request, Syntax::kObjectAcl, value);
    if (!result) result = QXDSModifyObject(context, queue, request);
    return result;
}

// Unlike QXPSCfgAddPrintQueue, it makes no folder and sets neither Volume nor Host Server; both
// texts are stored as given.
int QXPSCfgAddPrintQueueReference(PrintConfigMode mode, ContextHandle context,
                                  std::string_view object, std::string_view queueDirectory,
                                  std::string_view serverAndQueue) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    return AddObject(
        context, object, "Queue",
        {{"Queue Directory", Syntax::kCaseIgnoreString, std::string(queueDirectory)},
         {"Host Resource Name", Syntax::kCaseIgnoreString, std::string(serverAndQueue)}});
}
