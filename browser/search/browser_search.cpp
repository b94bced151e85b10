#include "browser/browser.h"
#include "browser/search/search_browser.h"
#include "browser/search/search_dialog.h"
#include "framework/resources.h"
#include "resources/browser/search_dialog.h"

/// Searches below the selected object, or the top one, and shows what was found in a browser of
/// its own.
void NBrowser::Search() {
    if (!HasRoomForView()) return;
    NModel* model = SelectedOrTopModel();
    if (!model) return;

    qxtree::SearchDialog dialog(*this, model->ObjectName());
    if (dialog.Execute() != IDOK) return;
    qxtree::SearchResults results = dialog.TakeResults();
    std::vector<std::unique_ptr<NModelInit>> found(std::make_move_iterator(results.begin()),
                                                   std::make_move_iterator(results.end()));
    Open(std::make_unique<qxtree::NSearchBrowser>(Console(), ResourceString(str::kSearchCaption),
                                                  BRWS_PREFS(), std::move(found)));
}
