#include "dircore/select/select_object.h"

#include "dircore/select/flat_browser.h"

NFlatBrowserXfer SelectObjects(TWindowsObject* parent, SelectOptions options, bool multiple) {
    NFlatBrowserXfer chosen{.context = options.context};
    NDlgDSFlatBrowser(parent, chosen, multiple, std::move(options)).Execute();
    return chosen;
}

std::optional<std::string> SelectObject(TWindowsObject* parent, SelectOptions options) {
    const NFlatBrowserXfer chosen = SelectObjects(parent, std::move(options), false);
    if (chosen.names.empty()) return std::nullopt;
    return chosen.names.front();
}
