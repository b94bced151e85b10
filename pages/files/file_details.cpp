/*
 * Builds the details window of a file and chooses its pages by the server's type. The constructor
 * checks whether the user may see the file and adds pages only if so. SetupWindow closes the
 * window again when the check failed, because a constructor has no window yet to close.
 */
#include "pages/files/file_details.h"

#include "framework/console_window.h"
#include "fsmodel/plain_file_model.h"
#include "pages/files/attributes_pages.h"
#include "pages/files/effective_rights_page.h"
#include "pages/files/file_entry_readable.h"
#include "pages/files/file_facts_page.h"
#include "pages/files/file_identification_page.h"
#include "pages/files/nfs_page.h"
#include "pages/files/trustee_page.h"
#include "platform/classes/module.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"

namespace qxpagesc {

FileDetailsMpew::FileDetailsMpew(TWindowsObject* parent, NModelFSPlainFile& model)
    : NSnapinMpew(parent, model, EntryCaption(model, model.ObjectName())), model(model) {
    const WaitCursor wait;
    // MayShowDetails has already told the user the reason when it answers false.
    readable = MayShowDetails(model, str::kFileUnreadable);
    if (readable) AddPages();
}

FileDetailsMpew::~FileDetailsMpew() {
    model.Clear();
}

void FileDetailsMpew::AddPages() {
    using namespace entry_attributes;
    using enum NFSDlgDirFileID::Kind;
    // An unknown type gets no identification page but does get the trustee page and the newer
    // attributes template.
    const int type = model.ServerType();
    const bool known = type != NConnectionID::kUnknownServerType;
    if (known && type >= kServerType3x) {
        AddPage<NFSDlgDirFileID>(str::kEntryIdentificationPage, help::kFileIdentification, model,
                                 kFile);
    }
    AddPage<NFSDlgFileFacts>(str::kFactsPage, help::kFileFacts, model);
    // The oldest servers answer only for the user's own rights, so their page shows the logged-in
    // user in place of a trustee list. If that user cannot be determined, neither page is added.
    if (type != kServerType2x) {
        AddPage<NDlgTrustee>(str::kTrusteesOfFilePage, help::kFileTrusteesPage, model,
                             EntryKind::kFile, /*standAlone=*/false);
    } else if (BinderyObject user; LoggedInUser(model.Connect(), user) == kSuccess) {
        AddPage<NDlgFSEffRights>(str::kEffectiveRightsPage, help::kFileEffectiveRights, model,
                                 /*standAlone=*/false, OemToAnsi(user.name), user.type);
    }
    if (!known || type >= kServerTypeDirectory) {
        AddPage<NFSDlgFileAttrs>(str::kAttributesPage, help::kNewFileAttributes, kNewFileTemplate,
                                 model);
    } else {
        AddPage<NFSDlgFileAttrs>(str::kAttributesPage, help::kFileAttributes,
                                 type == kServerType2x ? kOldestFileTemplate : kFileTemplate,
                                 model);
    }
    if (model.IsNFS()) AddPage<NNFSInformationDialog>(str::kNfsFilePage, help::kNfsFile, model);
}

void FileDetailsMpew::SetupWindow() {
    NSnapinMpew::SetupWindow();
    // Posted so that the setup in progress completes first.
    if (!readable) PostMessage(Handle(), WM_CLOSE);
}

void OpenFileDetails(NModelFSPlainFile& file) {
    // MakeWindow takes over the window object, while the model stays a plain reference that has to
    // live as long as the window.
    TModule::MakeWindow(std::make_unique<FileDetailsMpew>(GETCONSOLEWINDOW(), file));
}

}  // namespace qxpagesc
