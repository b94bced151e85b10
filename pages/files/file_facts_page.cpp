#include "pages/files/file_facts_page.h"

#include <algorithm>

#include "framework/resources.h"
#include "fsmodel/plain_file_model.h"
#include "platform/windows/control_messages.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

using namespace file_facts;

namespace qxpagesc {
namespace {

NModelFSPlainFile& Of(NModelFSEntry& entry) {
    return static_cast<NModelFSPlainFile&>(entry);
}

constexpr NFSDlgFacts::Stamp kStamps[] = {
    {kCreatedDate, false, [](NModelFSEntry& e) { return e.CreationDate(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetCreationDate(v); }, false, true},
    {kCreatedTime, true, [](NModelFSEntry& e) { return e.CreationTime(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetCreationTime(v); }, false, true},
    {kModifiedDate, false, [](NModelFSEntry& e) { return e.ModifyDate(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetModifyDate(v); }, false, false, kModifiedTime},
    {kModifiedTime, true, [](NModelFSEntry& e) { return e.ModifyTime(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetModifyTime(v); }, false},
    {kAccessedDate, false, [](NModelFSEntry& e) { return e.LastAccessDate(); },
     [](NModelFSEntry& e, std::uint16_t v) { Of(e).SetLastAccessDate(v); }, false},
    {kArchivedDate, false, [](NModelFSEntry& e) { return e.LastArchivedDate(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetLastArchivedDate(v); }, true, false,
     kArchivedTime},
    {kArchivedTime, true, [](NModelFSEntry& e) { return e.LastArchivedTime(); },
     [](NModelFSEntry& e, std::uint16_t v) { e.SetLastArchivedTime(v); }, true},
};

constexpr NFSDlgFacts::Person kPeople[] = {
    {kOwner, kOwnerBrowse, [](NModelFSEntry& e) { return e.OwnerID(); },
     [](NModelFSEntry& e, ObjectId id) { e.SetOwnerID(id); }, true, str::kFileOwnerGone, 173, 165},
    {kModifier, kModifierBrowse, [](NModelFSEntry& e) { return e.LastModifierID(); },
     [](NModelFSEntry& e, ObjectId id) { Of(e).SetLastModifierID(id); }, false,
     str::kFileModifierGone, 174, 166},
    {kArchiver, kArchiverBrowse, [](NModelFSEntry& e) { return e.LastArchiverID(); },
     [](NModelFSEntry& e, ObjectId id) { e.SetLastArchiverID(id); }, false, str::kFileArchiverGone,
     172, 167},
};

constexpr NFSDlgFacts::Messages kMessages{str::kCannotInitFileFacts,
                                          str::kCannotSaveFileFacts,
                                          str::kFileUnreadable,
                                          str::kNoModifyRightsOnFile,
                                          169,
                                          168,
                                          false};

bool IsProgramName(std::string_view name) {
    return name.find(".EXE") != std::string_view::npos ||
           name.find(".COM") != std::string_view::npos;
}

}  // namespace

NFSDlgFileFacts::NFSDlgFileFacts(TWindowsObject* parent, NModelFSPlainFile& model)
    : NFSDlgFacts(parent, kTemplate, model, kStamps, kPeople, kMessages),
      file(model),
      isProgram(IsProgramName(model.ObjectName())),
      searchMode(this, kSearchMode, 65) {}

bool NFSDlgFileFacts::SetupOwn() {
    SetItemText(kSize, std::to_string(file.FileSize()));
    ShowItem(kSearchMode, isProgram);
    ShowItem(kSearchModeLabel, isProgram);
    if (!isProgram) return true;
    const std::uint8_t mode = file.SearchMode();
    for (std::size_t index = 0; index < std::size(kSearchModes); ++index) {
        searchMode.AddString(ResourceString(str::kFirstSearchMode + static_cast<int>(index)));
        if (kSearchModes[index] == mode) searchMode.SetSelIndex(static_cast<int>(index));
    }
    return true;
}

bool NFSDlgFileFacts::IsChange(int control, int notification) const {
    if (control == kSearchMode) return isProgram && notification == CBN_SELCHANGE;
    return NFSDlgFacts::IsChange(control, notification);
}

bool NFSDlgFileFacts::StoreOwn() {
    // Without a choice, as for a mode that the list lacks, the mode stays as it is.
    const int chosen = isProgram ? searchMode.GetSelIndex() : -1;
    if (chosen < 0 || chosen >= static_cast<int>(std::size(kSearchModes))) return true;
    const std::uint8_t mode = kSearchModes[chosen];
    if (mode != file.SearchMode()) file.SetSearchMode(mode);
    return true;
}

}  // namespace qxpagesc
