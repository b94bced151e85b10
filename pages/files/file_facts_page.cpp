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
    NFSDlgFacts::CreatedDate(kCreatedDate),
    NFSDlgFacts::CreatedTime(kCreatedTime),
    NFSDlgFacts::ModifiedDate(kModifiedDate, kModifiedTime),
    NFSDlgFacts::ModifiedTime(kModifiedTime),
    {kAccessedDate, false, [](NModelFSEntry& e) { return e.LastAccessDate(); },
     [](NModelFSEntry& e, std::uint16_t v) { Of(e).SetLastAccessDate(v); }, false},
    NFSDlgFacts::ArchivedDate(kArchivedDate, kArchivedTime, true),
    NFSDlgFacts::ArchivedTime(kArchivedTime, true),
};

constexpr NFSDlgFacts::Person kPeople[] = {
    NFSDlgFacts::Owner(kOwner, kOwnerBrowse, str::kFileOwnerGone, 173, 165),
    {kModifier, kModifierBrowse, [](NModelFSEntry& e) { return e.LastModifierID(); },
     [](NModelFSEntry& e, ObjectId id) { Of(e).SetLastModifierID(id); }, false,
     str::kFileModifierGone, 174, 166},
    NFSDlgFacts::Archiver(kArchiver, kArchiverBrowse, str::kFileArchiverGone, 172, 167),
};

constexpr NFSDlgFacts::Messages kMessages{
    str::kCannotInitFileFacts,
    {str::kFileUnreadable, str::kNoModifyRightsOnFile, str::kCannotSaveFileFacts, 168},
    169,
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
