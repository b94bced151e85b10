#pragma once

// The page that shows a file server's error log, and clears it.

#include "controls/details/mpew_dialog.h"
#include "platform/classes/edit.h"
#include "platform/system/export.h"

class File;

namespace qxpagesa {

/// The log's text, which cannot be typed into. It reads the file when it is set up.
class NErrorLog : public TEdit {
public:
    /// The name of the server, in capitals, without its containers.
    NErrorLog(TWindowsObject* page, int id, std::string serverName);

    /// False when the file is not there to be read.
    bool IsAvailable() const { return !path.empty(); }
    /// Deletes the file; false, after a message, when the server refuses.
    bool ClearLog();

    /// The text as this edit shows it: a long log's tail from the first whole entry on, its lines
    /// ended by CR LF, and each LF without a CR before it a blank.
    QX_API static std::string Converted(std::string text, bool fromStart);
    /// Above it, a log is cut to its latest part.
    static constexpr std::size_t kLargest = 49149;

protected:
    void SetupWindow() override;

private:
    /// Empty when nothing is to be shown; the user has been told why.
    std::string ReadLog(File& file);

    /// Empty for a name that would lead to another server's file.
    std::string path;
};

class NServerLog : public MpewDialog {
public:
    NServerLog(TWindowsObject* window, std::string serverName);

protected:
    void SetupWindow() override;

private:
    void HandleClearBtn();

    NErrorLog log;
};

}  // namespace qxpagesa
