#pragma once

// A page that lists the operators or the users of a print queue or a print server: the objects
// that one attribute names. What is added and deleted here reaches the model when the window
// closes with OK, and the model writes it.

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/value_list_box.h"
#include "resources/print_common/name_pages.h"
#include "schema/models/model_ds_details.h"

/// Which page it is.
struct PrintNamesKind {
    const char* templateName;
    int list;
    std::string_view attribute;
};

namespace print_names_page {

inline constexpr PrintNamesKind kQueueOperatorPage{kQueueOperatorTemplate, kQueueOperators,
                                                   "Operator"};
inline constexpr PrintNamesKind kQueueUserPage{kQueueUserTemplate, kQueueUsers, "User"};
inline constexpr PrintNamesKind kServerOperatorPage{kServerOperatorTemplate, kServerOperators,
                                                    "Operator"};
inline constexpr PrintNamesKind kServerUserPage{kServerUserTemplate, kServerUsers, "User"};

}  // namespace print_names_page

class PrintNamesPage : public MpewDialog {
public:
    PrintNamesPage(TWindowsObject* window, const PrintNamesKind& kind, NModelDSDetails& model);

    bool CanClose() override;
    /// Whether an entry stands for the same object as the name. An empty name is never listed.
    bool OnList(std::string_view name) const;

protected:
    void SetupWindow() override;

private:
    void Add();
    void Delete();
    void EnableDelete() const;

    NModelDSDetails& model;
    AttrList& list;
    ValueListBox names;
    bool changed = false;
};
