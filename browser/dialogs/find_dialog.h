#pragma once

#include "framework/dialog.h"
#include "platform/classes/edit.h"

class NBrowser;

namespace qxtree {

/// The small window that takes what is typed into a browser, and selects the first row that starts
/// with it. The frame takes no input while it is open.
class NBrowserFindDialog : public NDialog {
public:
    explicit NBrowserFindDialog(NBrowser& browser);

    /// Adds to the text.
    void Type(char32_t character);
    void ShutDownWindow() override;

protected:
    void SetupWindow() override;

private:
    void HandleEdit();
    void Find(bool next);

    NBrowser& browser;
    TEdit text;
    int savedCaret = 0;
};

}  // namespace qxtree
