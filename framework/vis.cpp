#include "framework/vis.h"

#include "framework/resources.h"

NVis::NVis(const VIS_INFO& info)
    : name(info.name ? *info.name : ResourceString(str::kUnknownObject)),
      model(info.model, this),
      node(info.node),
      view(info.view),
      drawStyle(info.drawStyle) {}

const std::string& NVis::GetText() const {
    return drawStyle == DrawStyle::kFullName && model ? model->ObjectName() : name;
}

std::uint32_t NVis::GetValidOperations(std::string_view) {
    return 0;
}

void NVis::DeleteListNode() {
    if (node) node->Delete();
}

int NVis::Delete(NVis* vis) {
    return NUpdate::Delete(vis ? vis->GetModel() : nullptr);
}

void NVis::SetModel(NModel* shown) {
    model = Use<NModel>(shown, this);
}
