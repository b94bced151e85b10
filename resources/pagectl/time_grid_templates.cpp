#include "platform/resources/define.h"
#include "resources/pagectl/time_grid_elements.h"

using namespace res;

namespace time_grid {
namespace {

const Page kLoginTimes{
    kLoginTimeTemplate, [] {
        return Column{
            WeekGrid(),
            Space{},
            Group{"",
                  Column{Text{"Note: Time restrictions do not adjust to changes in time zones. "},
                         Text{"Refer to help for additional information."}}},
        };
    }};

const Strings kStrings{
    {str::kMorningHeading, "AM"},
    {str::kAfternoonHeading, "PM"},
    {str::kMorningSuffix, "am"},
    {str::kAfternoonSuffix, "pm"},
    {str::kGridSunday, "Sunday "},
    {str::kGridSunday + 1, "Monday "},
    {str::kGridSunday + 2, "Tuesday "},
    {str::kGridSunday + 3, "Wednesday "},
    {str::kGridSunday + 4, "Thursday "},
    {str::kGridSunday + 5, "Friday "},
    {str::kGridSunday + 6, "Saturday "},
    {str::kGridTime, "%s%s%s"},
    {str::kLoginTimePage, "Login Time Restrictions"},
};

}  // namespace
}  // namespace time_grid
