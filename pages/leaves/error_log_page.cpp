#include "pages/leaves/error_log_page.h"

#include "framework/messages.h"
#include "platform/system/files.h"
#include "platform/windows/input.h"
#include "resources/pages_leaves/error_log.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"

namespace qxpagesa {
namespace {

using namespace error_log;

/// Where each server keeps its log, on its volume SYS.
constexpr std::string_view kLogPath = R"(\SYS\SYSTEM\SYS$LOG.ERR)";

/// A name that holds a separator would reach beyond the server's own volume.
std::string PathOf(std::string_view serverName) {
    if (serverName.empty() || serverName.find_first_of("\\/:") != std::string_view::npos) return {};
    return std::string(R"(\\)") + std::string(serverName) + std::string(kLogPath);
}

void TellFailure(int message) {
    ShowMessage(message, MB_ICONSTOP, str::kConsoleName);
}

}  // namespace

NErrorLog::NErrorLog(TWindowsObject* page, int id, std::string serverName)
    : TEdit(page, id), path(PathOf(serverName)) {
    // The log is the server's: it is read, never edited.
    OnMessage(WM_CHAR, [] { MessageBeep(); });
}

void NErrorLog::SetupWindow() {
    TEdit::SetupWindow();
    if (path.empty()) return;
    Result<std::unique_ptr<File>> file = OpenFile(path, OpenMode::kRead);
    if (!file) {
        path.clear();
        return;
    }
    const std::string text = ReadLog(**file);
    if (!text.empty()) SetText(text);
    if ((*file)->Close()) TellFailure(str::kCannotCloseErrorLog);
}

std::string NErrorLog::ReadLog(File& file) {
    const Result<std::uint64_t> size = file.Length();
    if (!size) {
        TellFailure(str::kCannotReadErrorLog);
        return {};
    }
    const bool fits = *size <= kLargest + 2;
    if (!fits) {
        ShowMessage(str::kErrorLogTooLong, MB_ICONEXCLAMATION, str::kCaption);
        if (file.Seek(*size - kLargest)) {
            TellFailure(str::kCannotReadErrorLog);
            return {};
        }
    }
    std::string text(fits ? *size : kLargest, '\0');
    const Result<std::size_t> read = file.Read(text);
    if (!read) {
        TellFailure(str::kCannotReadErrorLog);
        return {};
    }
    text.resize(*read);
    return Converted(std::move(text), fits);
}

std::string NErrorLog::Converted(std::string text, bool fromStart) {
    text.resize(std::min(text.size(), text.find('\0')));
    if (!fromStart) {
        // The first entry has lost its start: the log begins after the first blank line, or else
        // after the first line.
        std::size_t start = text.find("\n\r\n");
        if (start != std::string::npos) {
            start += 3;
        } else if (start = text.find('\n'); start != std::string::npos) {
            start += 1;
        } else {
            start = 0;
        }
        text.erase(0, start);
    }
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool bareLineFeed = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        shown += bareLineFeed ? ' ' : text[i];
    }
    return shown;
}

bool NErrorLog::ClearLog() {
    if (path.empty()) return false;
    if (RemoveFile(path)) {
        TellFailure(str::kCannotClearErrorLog);
        return false;
    }
    Clear();
    path.clear();
    return true;
}

NServerLog::NServerLog(TWindowsObject* window, std::string serverName)
    : MpewDialog(window, kTemplate), log(this, kText, std::move(serverName)) {
    OnCommand(kClear, [this] { HandleClearBtn(); });
}

void NServerLog::SetupWindow() {
    MpewDialog::SetupWindow();
    EnableItem(kClear, log.IsAvailable());
}

void NServerLog::HandleClearBtn() {
    if (log.ClearLog()) EnableItem(kClear, false);
}

}  // namespace qxpagesa
