/*
 * Reaches a node's model through its icon, null without one.
 */
#include "framework/node.h"

#include "framework/vis_icon.h"

NNode::~NNode() = default;

NModel* NNode::GetModel() {
    const NVisIcon* icon = GetVis();
    return icon ? icon->GetModel() : nullptr;
}
