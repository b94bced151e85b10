#pragma once

// Lets the user choose volumes, directories and files, starting from the directory tree:
//
//   NFSFlatBrowserXfer chosen{{.context = start}};
//   NDlgFSFlatBrowser dialog(this, chosen, /*multiple=*/true, {.fileSystem = true});
//   if (dialog.Execute() == IDOK) for (const Use<NModel>& entry : chosen.models) ...

#include <memory>

#include "dircore/select/flat_browser.h"
#include "framework/model.h"

class NModelTree;

/// What the user has chosen in NDlgFSFlatBrowser.
struct NFSFlatBrowserXfer : NFlatBrowserXfer {
    /// Going in, where to start inside the volume of the context: "SYS_VOL:\PUBLIC"; coming out,
    /// where the user ended, or empty outside a volume.
    std::string path{};
    /// One use of each chosen model, the last of the list first. None after Cancel.
    std::vector<Use<NModel>> models{};
};

struct FSBrowseOptions {
    /// Volumes can be entered, and what is chosen comes back as models of the file system: of a
    /// volume's root, a directory or a file. Otherwise only Volume objects are offered.
    bool fileSystem = false;
    /// Offers volumes of servers outside the tree too.
    bool anyServer = false;
};

/// The "Select Object" dialog, in which a Volume object can be entered and its directories walked
/// one at a time.
class QX_API NDlgFSFlatBrowser : public NDlgDSFlatBrowser {
public:
    /// The options' classes are those that may be chosen inside a volume; none lets all be chosen.
    NDlgFSFlatBrowser(TWindowsObject* parent, NFSFlatBrowserXfer& transfer, bool multiple,
                      FSBrowseOptions fsOptions, SelectOptions options = {});
    ~NDlgFSFlatBrowser() override;

protected:
    void SetupWindow() override;
    DsResult GetNavListItems() override;
    DsResult GetSelListItems() override;
    void NavListSelChange() override;
    void AlterPath(std::string_view part) override;
    void PutCurrentContext() override;
    void ChangeContext() override;
    bool ReturnSelection() override;

private:
    bool InVolume() const { return tree != nullptr; }
    /// Whether a listed object is a Volume object that may be offered.
    bool OffersVolume(const std::string& name, const DsObjectInfo& info) const;
    /// Starts at the root of the volume of `context`.
    void EnterVolume();
    void LeaveVolume();
    /// Goes down the directories of the start path, as far as they exist.
    void WalkDown(std::string_view path);
    Use<NModel> ChosenModel(int index);

    NFSFlatBrowserXfer& transfer;
    const FSBrowseOptions fsOptions;
    /// Of the level shown: empty outside a volume.
    std::string path;
    std::unique_ptr<NModelTree> tree;
};
