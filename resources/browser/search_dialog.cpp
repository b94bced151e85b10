#include "resources/browser/search_dialog.h"

#include "platform/resources/define.h"
#include "resources/controls/elements.h"

using namespace res;
using namespace search_dialog;

namespace {

const Strings kStrings{
    {str::kTopClass, "Top"},
    {str::kNoProperty, "None"},
    {kEqualTo, "Equal To"},
    {kNotEqualTo, "Not Equal To"},
    {kPresent, "Present."},
    {kNotPresent, "Not Present."},
    {kLessOrEqual, "Less Than Or Equal To"},
    {kGreaterOrEqual, "Greater Than Or Equal To"},
    {str::kSearchCaption, "Search"},
    {str::kNoObjectsFound, "No objects found."},
    {str::kCannotMakeSearchContext, "A directory context for the search could not be made."},
    {str::kCannotSetSearchContext, "The directory context of the search could not be set."},
    {str::kCannotReadSearchContext, "The directory context of the search could not be read."},
    {str::kCannotMakeFilterBuffer, "There is no room for the search filter."},
    {str::kCannotPrepareFilter, "The search filter could not be prepared."},
    {str::kCannotListClasses, "The list of object classes could not be built."},
    {str::kStartNotAnObject, "The Start From value %s is not a valid object name."},
    {str::kCannotCheckStart,
     "Tessark Directory Services returned %1%d trying to validate the object name %2%s in the "
     "Start From field."},
    {str::kSearchFailed,
     "Tessark Directory Services returned %d trying to complete the requested search."},
    {str::kValueNotAName,
     "The syntax of %s in the property value field must be in the form of a Tessark Directory "
     "Services distinguished name."},
    {str::kValueOfWrongSyntax,
     "The syntax of %s in the property value field does not conform to the syntax required for "
     "the selected property."},
    {str::kNotAClass, "Unable to complete search because %s is not a valid class."},
    {str::kUseFileAsQuery, "Use file %s as search query?"},
    {str::kNotATemplateFile,
     "%s is not a valid search template file.  Files must be text files with .SCH extensions."},
    {str::kCannotCreateOutput, "Unable to open or create output file."},
    {str::kCannotWriteOutput, "Unable to write to output file."},
    {str::kTemplateFiles, "Quick Search Templates"},
    {str::kInvalidClassInFile,
     "The search template file contains an invalid class name.  %s is not a valid class name.  "
     "Open a new search template file?"},
    {str::kInvalidPropertyInFile,
     "The search template file contains an invalid property name.  %s is not a valid property "
     "name for the selected class.  Open a new search template file?"},
    {str::kInvalidOperatorInFile,
     "The search template file contains an invalid operator.  %d is not a valid operator for the "
     "selected property.  Open a new search template file?"},
    {str::kNeedsTemplateExtension,
     "Search filenames must have an .SCH extension.  Please enter a different file name."},
};

constexpr int kFieldChars = 44;

// clang-format off
const Dialog kSearch{kTemplate, "Search",
    [] { return Column{
        Form{
            {"Start &From:", Joined{Edit{kStart}.Chars(kFieldChars), BrowseButton(kBrowse)}},
            {"", CheckBox{kSubtree, "Search Entire Sub&tree"}},
            {"&Search For:", DropList{kClass}},
            {"&Property:", DropList{kProperty}},
            {"", Row{DropList{kOperator}.Chars(26).Fixed(), Edit{kValue}.Wide()}},
        },
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kSave, "Sa&ve..."},
                Button{kOpen, "&Open..."}, Button{kHelp, "&Help"}},
    }; }};
// clang-format on

}  // namespace
