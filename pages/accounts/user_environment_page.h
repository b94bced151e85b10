#pragma once

#include "pagectl/pages/field_page.h"
#include "schema/lists/typed_lists.h"

namespace qxpagesb {

/// The part of "VOLUME:\DIR\FILE" after the colon and the separator that follows it.
std::string PathInVolume(std::string_view name);

/// A user's languages, the addresses at which the user is logged in, the default server and the
/// home directory.
class MyUserOtherInfoDialog : public FieldPage {
public:
    MyUserOtherInfoDialog(TWindowsObject* window, NModelDSDetails& model);

    /// A path needs a volume. An empty volume removes the home directory.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleFlatBrw();
    void HandlePathBrowse();

    AttrList& serverList;
    PathList& homeList;
    QXEdit server;
    QXEdit volume;
    QXEdit path;
};

}  // namespace qxpagesb
