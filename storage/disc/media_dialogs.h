#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/connection_handle.h"
#include "framework/dialog.h"
#include "storage/wire/commands.h"

class TComboBox;
class TEdit;
class TListBox;

namespace vktr {

/// The medium that the load and unload commands work on, and where they found it.
struct MediaInfo {
    enum class State { kNone, kLabelled, kUnlabelled };

    std::string medium;
    /// Empty on a blank side; a bare label once formatted, a path once assigned.
    std::string label1;
    std::string label2;
    std::uint32_t value1 = 0;
    std::uint32_t value2 = 0;
    State state = State::kNone;
    /// Formatted while the medium manager is open.
    bool formatted = false;
    StorageTarget target;
    NModel* model = nullptr;
};

/// The label's last part, cut to what the dialogs show.
std::string ShortLabel(const std::string& server, const std::string& label);
/// The label's last part whole: a label without a volume is one already.
std::string LabelName(const std::string& server, const std::string& label);
/// The user's object ID on the server; 0 when it cannot be had.
ObjectId GetUserObjectID(const std::string& server);
/// Asks whether another medium of the jukebox has that label; `inUse` is true also when the
/// service cannot say, and the result tells why it could not.
ServerResult TestLabel(const std::string& server, const std::string& volume,
                       const std::string& label, bool& inUse);
/// Whether another medium of the jukebox has that label: 1 also when the service cannot say.
bool CheckLabelInUse(const std::string& server, const std::string& volume,
                     const std::string& label);
/// The storage directories of the server; none after a failure that was not for want of room.
/// When there are more than one list carries, none too, and the owner is told so if given one.
std::optional<std::vector<std::string>> StorageDirectories(const std::string& server,
                                                           HWND owner = 0);
/// Tells the browsers of a new or vanished directory of the file system.
void AnnounceDirectory(const MediaInfo& info, const std::string& path, bool created);

/// The library's resources.
const NStorageModule& Resources();

class NModelLoadDlg : public NDialog {
public:
    NModelLoadDlg(TWindowsObject* parent, MediaInfo& info);

protected:
    void SetupWindow() override;

private:
    void Load();

    MediaInfo& info;
};

class NModelUnloadDlg : public NDialog {
public:
    NModelUnloadDlg(TWindowsObject* parent, MediaInfo& info);
    ~NModelUnloadDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    enum class Unloaded {
        kOut,
        /// The user was told why not, and the medium may stand half taken down.
        kRefused,
        /// The network's database refused before anything changed, and the user was told so.
        kUntouched,
    };
    Unloaded Unload(const std::string& side1, const std::string& side2);

    MediaInfo& info;
    std::unique_ptr<TListBox> list;
    /// The whole labels of each line's two sides.
    std::vector<std::pair<std::string, std::string>> lines;
};

class NModelMMDlg : public NDialog {
public:
    NModelMMDlg(TWindowsObject* parent, MediaInfo& info);

protected:
    void SetupWindow() override;
    void Cancel() override;

private:
    void ShowLabels();
    void FormatButtonProc();
    void AssignButtonProc();

    MediaInfo& info;
};

class NModelFormatDlg : public NDialog {
public:
    NModelFormatDlg(TWindowsObject* parent, MediaInfo& info);
    ~NModelFormatDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    ServerResult Format(const std::string& label1, const std::string& label2);

    MediaInfo& info;
    std::unique_ptr<TEdit> side1;
    std::unique_ptr<TEdit> side2;
};

class NModelAssignDlg : public NDialog {
public:
    NModelAssignDlg(TWindowsObject* parent, MediaInfo& info);
    ~NModelAssignDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    /// 0, or the request's result.
    ServerResult HRelabelMedia(const std::string& directory, std::string& label);
    /// 0 when done; else the message to show, 0 for none.
    int Assign(const std::string& directory);

    MediaInfo& info;
    std::unique_ptr<TComboBox> directories;
};

}  // namespace vktr
