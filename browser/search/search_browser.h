#pragma once

#include <memory>
#include <vector>

#include "browser/browser.h"

namespace qxtree {

/// A browser of the objects that a search has found. It is never saved, and closes when the last
/// of its objects is deleted.
class NSearchBrowser final : public NBrowser {
public:
    NSearchBrowser(TessarkConsoleWindow& console, std::string_view title, BRWS_PREFS prefs,
                   std::vector<std::unique_ptr<NModelInit>> found);

    bool SavesSettings() const override { return false; }

protected:
    std::unique_ptr<NBrwsList> MakeList() override;
    void SelectMenus() override;
    /// Opens the details of a container too.
    void DblClick(NBrwsListNode& node) override;
    HelpContext HelpTopic() const override;
    void WMCommand(TMessage& message) override;

private:
    std::vector<std::unique_ptr<NModelInit>> found;
};

}  // namespace qxtree
