#pragma once

// The auditing log of a print server. The print server keeps it, and reads its settings from a
// small header file beside it, in a directory of its own on its host server's SYS volume. This
// page reads and writes those two files directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/details/mpew_dialog.h"
#include "controls/spin/fields.h"
#include "schema/models/model_ds_details.h"

namespace qxprtsrv {

#pragma pack(push, 1)
/// The print server's audit settings, as its header file lays them out.
struct PsAuditHeader {
    std::array<char, 16> version{};
    std::array<char, 16> date{};
    std::uint16_t enabled = 0;
    /// Kept as it was read.
    std::uint16_t reserved = 0;
    /// In bytes; 0 or 0xFFFFFFFF for no limit.
    std::uint32_t sizeLimit = 0;

    static PsAuditHeader New();
};
#pragma pack(pop)
static_assert(sizeof(PsAuditHeader) == 40);

/// "1234567" as "1,234,567", and back.
std::string FormatNumber(std::string_view text, bool insert);

/// The directory of the print server's files, such as "MAIN/SYS:SYSTEM\0A000010"; none when it
/// cannot be found, which has been reported.
std::optional<std::string> FindAuditDirectory(const NModelDSDetails& printServer);

class PsAuditDlg : public MpewDialog {
public:
    PsAuditDlg(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    std::string LogPath() const;
    std::string HeaderPath() const;
    void ShowEnabled();
    void ShowSize();
    void ReadLimit();
    void ViewAuditLog();
    void DeleteAuditLog();
    void ChangeEnableAuditLogStatus();
    void CBLimitAuditLogSize();
    void MSLimitAuditLogSize(TMessage& message);
    /// The limit to store: none when "Limit Size" is clear.
    std::uint32_t GetFileSize() const;

    /// The limit as the header held it, and the box and the text that showed it.
    struct ShownLimit {
        std::uint32_t stored = 0;
        bool limited = false;
        std::string text;
    };

    NModelDSDetails& model;
    std::optional<std::string> auditDir;
    std::optional<ShownLimit> shownLimit;
    bool auditEnabled = false;
    std::uint64_t logSize = 0;
    bool logShown = false;
    NSteppedValue limitKilobytes;
    NSteppedValue maximumJobs;
};

}  // namespace qxprtsrv
