#pragma once

// The search dialog, its criteria files and the window of what it found.

#include "resources/help_context.h"

namespace search_dialog {

inline constexpr char kTemplate[] = "SEARCH";
inline constexpr int kClass = 101;
inline constexpr int kProperty = 102;
inline constexpr int kOperator = 103;
inline constexpr int kStart = 104;
inline constexpr int kBrowse = 105;
inline constexpr int kValue = 106;
inline constexpr int kSubtree = 111;
inline constexpr int kHelp = 112;
inline constexpr int kSave = 114;
inline constexpr int kOpen = 115;

/// The operators are the numbers of their texts, which criteria files store too.
inline constexpr int kEqualTo = 405;
inline constexpr int kNotEqualTo = 406;
inline constexpr int kPresent = 407;
inline constexpr int kNotPresent = 408;
inline constexpr int kLessOrEqual = 1042;
inline constexpr int kGreaterOrEqual = 1043;

}  // namespace search_dialog

namespace str {

inline constexpr int kTopClass = 403;
inline constexpr int kNoProperty = 404;
inline constexpr int kSearchCaption = 409;
inline constexpr int kNoObjectsFound = 411;

inline constexpr int kCannotMakeSearchContext = 569;
inline constexpr int kCannotSetSearchContext = 570;
inline constexpr int kCannotReadSearchContext = 571;
inline constexpr int kCannotMakeFilterBuffer = 572;
inline constexpr int kCannotPrepareFilter = 573;
inline constexpr int kCannotListClasses = 916;

inline constexpr int kStartNotAnObject = 1034;
inline constexpr int kCannotCheckStart = 1035;
inline constexpr int kSearchFailed = 1036;
inline constexpr int kValueNotAName = 938;
inline constexpr int kValueOfWrongSyntax = 937;
inline constexpr int kNotAClass = 903;

inline constexpr int kUseFileAsQuery = 820;
inline constexpr int kNotATemplateFile = 821;
inline constexpr int kCannotCreateOutput = 822;
inline constexpr int kCannotWriteOutput = 823;
inline constexpr int kTemplateFiles = 824;
inline constexpr int kInvalidClassInFile = 825;
inline constexpr int kInvalidPropertyInFile = 826;
inline constexpr int kInvalidOperatorInFile = 827;
inline constexpr int kNeedsTemplateExtension = 1039;

}  // namespace str

namespace help {

inline constexpr HelpContext kSearchResults{32010};

}  // namespace help
