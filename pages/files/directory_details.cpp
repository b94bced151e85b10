/*
 * Builds the window with a directory's details, with pages chosen by the server's type and by
 * whether the directory has NFS data. The constructor asks first whether the details may be shown
 * and adds pages only then. SetupWindow closes a window that was left without pages.
 */
#include "pages/files/directory_details.h"

#include "framework/console_window.h"
#include "fsmodel/directory_model.h"
#include "pages/files/attributes_pages.h"
#include "pages/files/directory_facts_page.h"
#include "pages/files/file_entry_readable.h"
#include "pages/files/file_identification_page.h"
#include "pages/files/nfs_page.h"
#include "pages/files/trustee_page.h"
#include "platform/classes/module.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"

namespace qxpagesc {

DirDetailsMpew::DirDetailsMpew(TWindowsObject* parent, NModelFSDirectory& model)
    : NSnapinMpew(parent, model, EntryCaption(model, model.ObjectTitle())), model(model) {
    const WaitCursor wait;
    readable = MayShowDetails(model, str::kDirectoryUnreadable);
    if (readable) AddPages();
}

DirDetailsMpew::~DirDetailsMpew() {
    // The window only refers to the model, which can live on, so values left unwritten must not
    // stay in it.
    model.Clear();
}

void DirDetailsMpew::AddPages() {
    using enum NFSDlgDirFileID::Kind;
    const int type = model.ServerType();
    // An unknown type is kept out of both comparisons: it gets no identification page and the
    // newer attributes template.
    const bool known = type != NConnectionID::kUnknownServerType;
    if (known && type >= kServerType3x) {
        AddPage<NFSDlgDirFileID>(str::kEntryIdentificationPage, help::kDirectoryIdentification,
                                 model, kDirectory);
    }
    AddPage<NFSDlgDirFacts>(str::kFactsPage, help::kDirectoryFacts, model);
    AddPage<NDlgTrustee>(str::kTrusteesOfDirectoryPage, help::kFileTrusteesPage, model,
                         EntryKind::kDirectory, /*standAlone=*/false);
    if (known && type < kServerTypeDirectory) {
        AddPage<NFSDlgDirAttrs>(str::kAttributesPage, help::kDirectoryAttributes,
                                entry_attributes::kDirectoryTemplate, model);
    } else {
        AddPage<NFSDlgDirAttrs>(str::kAttributesPage, help::kNewDirectoryAttributes,
                                entry_attributes::kNewDirectoryTemplate, model);
    }
    if (model.IsNFS())
        AddPage<NNFSInformationDialog>(str::kNfsDirectoryPage, help::kNfsDirectory, model);
}

void DirDetailsMpew::SetupWindow() {
    NSnapinMpew::SetupWindow();
    // A constructor cannot call off the window, so closing waits until here, and it is posted to
    // let the setup finish first.
    if (!readable) PostMessage(Handle(), WM_CLOSE);
}

void OpenDirDetails(NModelFSDirectory& directory) {
    TModule::MakeWindow(std::make_unique<DirDetailsMpew>(GETCONSOLEWINDOW(), directory));
}

}  // namespace qxpagesc
