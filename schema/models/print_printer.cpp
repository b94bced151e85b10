#include "schema/models/print_printer.h"

#include <algorithm>

#include "client/qxpsrv/print_config.h"
#include "schema/models/attribute_table.h"
#include "schema/models/print_queue.h"
#include "schema/models/print_server.h"
#include "schema/models/print_trustee.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Multi<CiList>("Cartridge"),
    Multi<OctetList>("Printer Configuration"),
    Single<DistList>("Default Queue"),
    Single<DistList>("Host Device"),
    Single<TypedNameList>("Print Server"),
    Single<IntList>("Memory"),
    Multi<NetList>("Network Address Restriction"),
    Multi<TypedNameList>("Notify"),
    Multi<DistList>("Operator"),
    Multi<StrList>("Page Description Language"),
    Multi<TypedNameList>("Queue"),
    Single<IntList>("Status"),
    Multi<CiList>("Supported Typefaces"),
    Multi<CiList>("Description"),
    Multi<CiList>("L"),
    Multi<NetList>("Network Address"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<DistList>("Owner"),
    Multi<DistList>("See Also"),
    Multi<StrList>("Serial Number"),
};

const std::string& NameOf(const DsValue& value) {
    return std::get<Typed_Name_T>(value).objectName;
}

}  // namespace

ModelDSPRINTER::ModelDSPRINTER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kPrinter, kAttributes) {}

Use<ModelDSPRINTER> ModelDSPRINTER::AddObject(std::string_view container, std::string_view name) {
    const std::string object = NewObjectName(container, name);
    std::int32_t number = -1;
    const int result =
        QXPSCfgAddPrinter(PrintConfigMode::kDirectoryObject, context, "", object, number);
    return CheckPrintObjectAdded(result) ? GetModel<ModelDSPRINTER>(GetRealObjectName(object))
                                         : nullptr;
}

std::string ModelDSPRINTER::PrintServer() const {
    const auto* server = const_cast<ModelDSPRINTER*>(this)->GetAttribute("Print Server");
    return server ? server->GetString() : std::string();
}

void ModelDSPRINTER::UpdatePairs() {
    UpdatePSPairs();
    UpdateQueuePairs();
}

// A print server that is added here is not told: only the print server's side adds.
void ModelDSPRINTER::UpdatePSPairs() {
    for (const DsValue& removed : List("Print Server").GetPairs().removed) {
        ModifyPair(NameOf(removed));
    }
}

void ModelDSPRINTER::UpdateQueuePairs() {
    AttrList& queues = List("Queue");
    const auto [added, removed] = queues.GetPairs();
    for (const DsValue& queue : added) ModifyQueuePair(NameOf(queue), ChangeType::kOverwriteValue);
    for (const DsValue& queue : removed) {
        // A queue whose priority has changed is still one of the printer's.
        if (queues.GetIndex(NameOf(queue))) continue;
        ModifyQueuePair(NameOf(queue), ChangeType::kClearValue);
    }
}

bool ModelDSPRINTER::ModifyPair(std::string_view printServer) {
    const Use<ModelDSPRINT_SERVER> model = GetWorkingCopy<ModelDSPRINT_SERVER>(printServer);
    if (!model) return false;
    model->ReadDetails({"Printer"});
    AttrList& printers = model->List("Printer");
    if (!printers.DeleteAttr(ObjectName())) return true;
    return model->Modify(Pairs::kLeave);
}

bool ModelDSPRINTER::ModifyQueuePair(std::string_view queue, ChangeType change) {
    const Use<ModelDSQUEUE> model = GetWorkingCopy<ModelDSQUEUE>(queue);
    if (!model) return false;
    model->ReadDetails({"Device", "Server"});
    AttrList& devices = model->List("Device");
    AttrList& servers = model->List("Server");
    std::string newServer;
    if (change == ChangeType::kOverwriteValue) {
        if (devices.GetIndex(ObjectName())) return true;
        devices.Add(ObjectName());
        newServer = PrintServer();
        if (!newServer.empty() && !servers.GetIndex(newServer)) {
            servers.Add(newServer);
        } else {
            newServer.clear();
        }
    } else if (!devices.DeleteAttr(ObjectName())) {
        return true;
    }
    if (!model->Modify(Pairs::kLeave)) return false;
    if (!newServer.empty()) AddPrintTrustee(queue, newServer, false);
    return true;
}
