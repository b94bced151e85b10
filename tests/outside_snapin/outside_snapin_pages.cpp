// The snap-in's own resources, as its resource compiler would make them.

#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "tests/outside_snapin/outside_snapin.h"

namespace {

using namespace res;

const Page kParts{OUTSIDE_SNAPIN_PAGE,
                  Form{{"Spare &Parts:", MultiValuedEdit(OUTSIDE_SNAPIN_PARTS)}}};

}  // namespace
