#include "dircore/classes.h"
#include "framework/version_export.h"
#include "pages/leaves/computer.h"
#include "pages/leaves/file_server.h"
#include "pages/leaves/messaging_server.h"
#include "pages/leaves/snapin_icon.h"

using namespace qxpagesa;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSComputer::Register(classes::kComputer);
    NVisIconDSJWR_Server::Register(classes::kServer);
    NVisIconDSMSG_Server::Register(classes::kMessagingServer);
}

// The framework registers these two for each class that only an outside snap-in knows.

QX_ENTRY std::unique_ptr<NVisIcon> NewVisIconDSSnapin(const NVisIconInit& init) {
    return NewIcon<NVisIconDSSnapin>(init);
}

QX_ENTRY Use<NModel> AddVisIconDSSnapin(const NBrowserAddInit& request) {
    return NVisIconDSSnapin::Add(request);
}
