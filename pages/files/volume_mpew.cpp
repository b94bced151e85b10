#include "pages/files/volume_mpew.h"

#include "framework/messages.h"
#include "pages/files/attributes_pages.h"
#include "pages/files/trustee_page.h"
#include "pages/files/volume_dates_page.h"
#include "pages/files/volume_identification.h"
#include "pages/files/volume_space_page.h"
#include "pages/files/volume_statistics_page.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pages_files/volume.h"
#include "schema/models/volume.h"

namespace qxpagesc {

MyVolumeMpew::~MyVolumeMpew() {
    if (root) root->Clear();
}

NModelDSVolume& MyVolumeMpew::Volume() const {
    return dynamic_cast<NModelDSVolume&>(Model());
}

void MyVolumeMpew::AddPages() {
    root = Use<NModelFSVolume>(Volume().GetFSModel());
    // A server that cannot be reached is told of once, by the connection.
    const bool reached = root && root->Connect().IsValid();
    AddPage<MyVolumeIdentificationDialog>(str::kIdentificationPage, help::kVolumeIdentification,
                                          Volume(), reached);
    if (reached && root->DoIReallyExist()) {
        AddVolumePages(*root);
    } else {
        ShowWarning({str::kVolumeNotMounted, Model().ObjectName()});
    }
    AddSeeAlso();
}

void MyVolumeMpew::AddVolumePages(NModelFSVolume& files) {
    // The connection shows why it cannot be made.
    const NConnectionID connection = files.Connect();
    if (!connection.IsValid()) return;
    const int type = files.ServerType();

    AddPage<MyVolumeFactsDialog>(str::kStatisticsPage, help::kVolumeStatistics, files);
    if (type >= kServerType310) {
        AddPage<MyVolumeDatesDialog>(str::kDatesPage, help::kVolumeDates, files);
        if (connection.ConnectionType() == LoginState::kAuthenticated) {
            AddPage<MyVolumeSpaceZRTDialog>(str::kSpaceLimitsPage, help::kVolumeSpaceDirectory,
                                            Volume(), files);
        } else {
            AddPage<MyVolumeSpaceDialog>(str::kSpaceLimitsPage, help::kVolumeSpaceBindery, files);
        }
    }
    AddPage<NDlgTrustee>(str::kRootTrusteesPage, help::kFileTrusteesPage, files, EntryKind::kVolume,
                         /*standAlone=*/false);
    if (type >= kServerTypeDirectory) {
        AddPage<NFSDlgDirAttrs>(str::kRootAttributesPage, help::kNewDirectoryAttributes,
                                entry_attributes::kNewDirectoryTemplate, files);
    } else if (type >= kServerType310) {
        AddPage<NFSDlgDirAttrs>(str::kRootAttributesPage, help::kDirectoryAttributes,
                                entry_attributes::kDirectoryTemplate, files);
    }
}

}  // namespace qxpagesc
