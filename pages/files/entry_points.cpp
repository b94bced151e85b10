/*
 * Connects the icons of directories and files to the snapin framework. INITSNAPIN registers for
 * each of the two classes a function that makes an icon and one that adds an object, and these
 * forward to the icon classes.
 */
#include "dircore/classes.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "pages/files/file_entry_icons.h"
#include "pages/files/rights_commands.h"
#include "pages/files/volume_icon.h"

using namespace qxpagesc;

QX_ENTRY std::unique_ptr<NVisIcon> NEWVISICONFSDIRECTORY(const NVisIconInit& init) {
    return NewIcon<NVisIconFSDirectory>(init);
}

// The creation dialogs notify the browsers themselves, so the reference returned is empty even
// after something was created.
QX_ENTRY Use<NModel> ADDVISICONFSDIRECTORY(const NBrowserAddInit& request) {
    return NVisIconFSDirectory::Add(request);
}

QX_ENTRY std::unique_ptr<NVisIcon> NEWVISICONFSPLAINFILE(const NVisIconInit& init) {
    return NewIcon<NVisIconFSPlainFile>(init);
}

QX_ENTRY Use<NModel> ADDVISICONFSPLAINFILE(const NBrowserAddInit& request) {
    return NVisIconFSPlainFile::Add(request);
}

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, classes::kDirectory, NEWVISICONFSDIRECTORY},
        {kAddObject, classes::kDirectory, ADDVISICONFSDIRECTORY},
        {kNewIcon, classes::kFile, NEWVISICONFSPLAINFILE},
        {kAddObject, classes::kFile, ADDVISICONFSPLAINFILE},
    });
    NVisIconDSVolume::Register();
    RegisterRightsCommands();
}
