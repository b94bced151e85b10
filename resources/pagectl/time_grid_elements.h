#pragma once

#include "platform/resources/elements.h"
#include "resources/pagectl/time_grid.h"

namespace res {

/// The grid, with the room in which its page draws hours and days, and below it the time that is
/// pointed at, then `status`, and Reset.
inline Element WeekGrid(const Element& status = Space{}) {
    using namespace time_grid;
    const Element days = Space{}.Chars(11).Fixed();
    return Column{
        Space{}.Lines(2).Fixed(),
        Row{days, Button{kGrid, ""}.As(BS_OWNERDRAW).Pixels(433, 169)},
        Row{days, Value{kCurrentTime}.Chars(22), status, Button{kReset, "&Reset"}},
    };
}

}  // namespace res
