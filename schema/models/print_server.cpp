#include "schema/models/print_server.h"

#include "client/qxpsrv/print_config.h"
#include "schema/models/attribute_table.h"
#include "schema/models/print_printer.h"
#include "schema/models/print_queue.h"
#include "schema/models/print_trustee.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),       Multi<DistList>("Operator"),  Multi<TypedNameList>("Printer"),
    Single<CiList>("SAP Name"),  Multi<CiList>("Description"), Single<DistList>("Host Device"),
    Multi<CiList>("L"),          Multi<CiList>("OU"),          Multi<CiList>("O"),
    Multi<DistList>("Resource"), Multi<DistList>("See Also"),  Single<IntList>("Status"),
    Multi<DistList>("User"),     Single<CiList>("Version"),    Multi<NetList>("Network Address"),
};

}  // namespace

ModelDSPRINT_SERVER::ModelDSPRINT_SERVER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kPrintServer, kAttributes) {}

Use<ModelDSPRINT_SERVER> ModelDSPRINT_SERVER::AddObject(std::string_view container,
                                                        std::string_view name) {
    const std::string object = NewObjectName(container, name);
    const int result = QXPSCfgAddPrintServer(PrintConfigMode::kDirectoryObject, context, object);
    return CheckPrintObjectAdded(result) ? GetModel<ModelDSPRINT_SERVER>(GetRealObjectName(object))
                                         : nullptr;
}

void ModelDSPRINT_SERVER::UpdatePairs() {
    const auto [added, removed] = List("Printer").GetPairs();
    for (const DsValue& value : removed) {
        ModifyPair(std::get<Typed_Name_T>(value).objectName, 0, ChangeType::kClearValue);
    }
    for (const DsValue& value : added) {
        const auto& printer = std::get<Typed_Name_T>(value);
        ModifyPair(printer.objectName, printer.level, ChangeType::kOverwriteValue);
    }
}

bool ModelDSPRINT_SERVER::ModifyPair(std::string_view printer, std::uint32_t number,
                                     ChangeType change) {
    const Use<ModelDSPRINTER> model = GetWorkingCopy<ModelDSPRINTER>(printer);
    if (!model) return false;
    model->ReadDetails({"Print Server", "Queue"});
    auto& server = model->List<TypedNameList>("Print Server");
    const bool adds = change == ChangeType::kOverwriteValue;
    if (adds) {
        // An earlier print server is replaced, and the printer leaves its list in turn.
        server.Set({ObjectName(), number, 0});
    } else if (!server.DeleteAttr(ObjectName())) {
        return true;
    }
    if (!model->Modify(adds ? Pairs::kUpdate : Pairs::kLeave)) return false;
    if (adds) {
        AddPrintTrustee(printer, ObjectName(), true);
        for (const std::string& queue : model->List("Queue").Strings()) ModifyQueuePair(queue);
    }
    return true;
}

bool ModelDSPRINT_SERVER::ModifyQueuePair(std::string_view queue) {
    const Use<ModelDSQUEUE> model = GetWorkingCopy<ModelDSQUEUE>(queue);
    if (!model) return false;
    model->ReadDetails({"Server"});
    AttrList& servers = model->List("Server");
    if (servers.GetIndex(ObjectName())) return false;
    servers.Add(ObjectName());
    if (!model->Modify(Pairs::kLeave)) return false;
    AddPrintTrustee(queue, ObjectName(), false);
    return true;
}
