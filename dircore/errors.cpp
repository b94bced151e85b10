#include "dircore/errors.h"

#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "resources/dircore/strings.h"

bool HANDLEGENERICDSERROR(DsResult error) {
    if (error != kErrNoConnection) return false;
    ShowInformation(ResourceString(str::kNoValidConnection) +
                    ResourceString(str::kTooFewConnections));
    return true;
}

void ReportDirectoryError(int place, DsResult error, int message) {
    if (HANDLEGENERICDSERROR(error)) return;
    NFatalMsgDlg::Display(str::kDirectoryModule, message, place, error);
}
