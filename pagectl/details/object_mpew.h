#pragma once

#include <span>

#include "pagectl/details/snapin_mpew.h"
#include "resources/pagectl/field_table.h"
#include "schema/models/model_ds_details.h"

/// The base of each class's details window; see docs/adding-a-class.md. It reads the object into a
/// working copy that the pages edit, and writes that on OK. It does not open if the reading fails.
class QX_API NObjectMpew : public NSnapinMpew {
public:
    NObjectMpew(TWindowsObject* parent, NModelDSDetails& object);

    bool Create() override;
    bool CanClose() override;

    /// The working copy, which lasts as long as the window.
    NModelDSDetails& Model() const { return *model; }

protected:
    /// Runs once the object has been read.
    virtual void AddPages() = 0;

    // The pages that many classes have. Any other is added with AddPage.

    void AddIdentification(ResourceName name, HelpContext help, std::span<const Field> fields);
    /// On a template made with res::ValueListLayout. Its title is the attribute's display name.
    void AddNameList(std::string_view attribute, ResourceName name, HelpContext help,
                     const ClassFilter& classes = {});
    void AddSeeAlso();
    void AddPostalAddress();
    void AddLoginScript(HelpContext help);
    void AddNetworkAddress();
    void AddForeignEmail();
    /// The mailbox and the foreign addresses, if the tree's schema has the messaging classes.
    void AddMailPages();

private:
    NObjectMpew(TWindowsObject* parent, Use<NModelDSDetails> copy);

    Use<NModelDSDetails> model;
};
