#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/qx_edit.h"

class StreamList;

/// The whole text of a stream attribute. It is read-only if the stream could not be read.
class QX_API StreamEdit : public QXEdit {
public:
    /// The list must outlive the control.
    StreamEdit(TWindowsObject* page, int id, StreamList& list) : QXEdit(page, id), list(list) {}

    /// A changed text replaces the stream; an empty one removes it.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    StreamList& list;
};

/// A page that is one StreamEdit, stream_page::kText.
class QX_API StreamDialog : public MpewDialog {
public:
    StreamDialog(TWindowsObject* window, ResourceName name, StreamList& list);

private:
    StreamEdit edit;
};
