#include "schema/messages.h"

#include "framework/fatal_message_dialog.h"
#include "framework/resources.h"
#include "platform/windows/input.h"
#include "resources/schema/class_strings.h"
#include "resources/schema/model_strings.h"

namespace {

int StringOr(int id, int fallback) {
    return id > 0 ? id : fallback;
}

}  // namespace

void ERRORMSG(int location, int message, int error) {
    const HWND focus = GetFocus();
    NFatalMsgDlg::Display(str::kDirectoryModule, StringOr(message, str::kOperationMayFail),
                          location, error);
    if (focus) SetFocus(focus);
}

int SHOWMSG(HWND owner, int message, int caption, unsigned flags) {
    return MessageBox(owner, ResourceString(StringOr(message, str::kOperationMayFail)),
                      ResourceString(StringOr(caption, str::kConsoleName)), flags);
}

std::string TrusteeSynchronizationQuestion(std::string_view server) {
    return ResourceString(str::kTrusteesPendingSync, server) +
           ResourceString(str::kTrusteesUseMaster) + "[User Creation]\nUse Master=TRUE\n\n" +
           ResourceString(str::kTrusteesRetryOrCancel);
}
