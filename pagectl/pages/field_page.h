#pragma once

#include <span>
#include <vector>

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/qx_edit.h"
#include "pagectl/fields/spin_library.h"
#include "resources/pagectl/field_table.h"
#include "schema/models/model_ds_details.h"

/// A page that edits attributes of an object: those of a table, and those of any further controls
/// that a subclass has as members. Each control loads and stores itself.
class QX_API FieldPage : private SpinLibraryUse, public MpewDialog {
public:
    /// The template is the resource library's unless another module is given.
    FieldPage(TWindowsObject* window, ResourceName name, NModelDSDetails& model,
              std::span<const Field> fields = {}, TModule* module = nullptr);

protected:
    NModelDSDetails& Model() const { return *model; }
    template <typename TypedList = AttrList>
    TypedList& List(std::string_view attribute) const {
        return model->List<TypedList>(attribute);
    }
    /// Browsing for names starts in the object's container.
    QXEdit& AddField(const Field& field);
    /// Whether the user may read the attributes of all the fields that AddField made.
    bool MayReadFields() const;

private:
    Use<NModelDSDetails> model;
    std::vector<const AttrList*> fieldLists;
};

/// The first page of a details window. It also shows the object's full name, in the static
/// identification::kName, and gives the window its caption.
class QX_API IdentificationPage : public FieldPage {
public:
    using FieldPage::FieldPage;

protected:
    void SetupWindow() override;
};
