#pragma once

// The attributes of a directory or a file: a box for each attribute that its server keeps.

#include <span>

#include "client/common/file_records.h"
#include "controls/details/mpew_dialog.h"
#include "pages/files/file_entry_readable.h"
#include "resources/pages_files/file_pages.h"

class NModelFSDirectory;
class NModelFSEntry;
class NModelFSPlainFile;

namespace qxpagesc {

/// What both pages do. OK changes only the attributes whose boxes were changed here, and keeps the
/// others, such as a file's search mode or what another workstation has changed meanwhile, as the
/// server has them.
class NFSDlgAttrs : public MpewDialog {
public:
    bool CanClose() override;

    /// What the user is told when reading or writing fails.
    struct Messages {
        WriteMessages write;
        int placeRights;
    };

protected:
    NFSDlgAttrs(TWindowsObject* parent, int templateId, NModelFSEntry& model,
                std::span<const entry_attributes::Box> boxes, const Messages& messages);

    void SetupWindow() override;
    virtual void EnableControls() = 0;
    /// A box that the user has clicked.
    virtual void Clicked(int) {}

    bool Exists(int box) const;
    bool CanEdit() const;
    /// Whether the volume has kVolumeCompression or the like, as it told when the page was set up.
    bool HasFeature(std::uint32_t feature) const { return features & feature; }
    /// Of one of the two compression boxes, which exclude each other.
    bool MayCompress(int box, int other) const;
    /// Enables each box that exists.
    void EnableBoxes(std::initializer_list<int> boxes, bool enable) const;

    NModelFSEntry& model;
    const int serverType;

private:
    void WMCommand(TMessage& message) override;
    /// The bits of the boxes that this server has, and those checked.
    std::uint32_t OwnBits() const;
    std::uint32_t CheckedBits() const;

    std::vector<entry_attributes::Box> boxes;
    const Messages& messages;
    FileRights rights = 0;
    /// Asked once: they do not change while the page is open, and each asking of a server that
    /// has gone down would tell the user so again.
    std::uint32_t features = 0;
    /// The bits of the boxes as they were filled.
    std::uint32_t shown = 0;
    bool ready = false;
};

class NFSDlgDirAttrs final : public NFSDlgAttrs {
public:
    NFSDlgDirAttrs(TWindowsObject* parent, int templateId, NModelFSDirectory& model);

protected:
    void EnableControls() override;
    void Clicked(int box) override;
};

class NFSDlgFileAttrs final : public NFSDlgAttrs {
public:
    NFSDlgFileAttrs(TWindowsObject* parent, int templateId, NModelFSPlainFile& model);

protected:
    void EnableControls() override;
    void Clicked(int box) override;

private:
    const bool isProgram;
};

}  // namespace qxpagesc
