#include "resources/framework/console.h"

#include "platform/resources/define.h"
#include "resources/pictures/pictures.h"

using namespace res;

namespace {

const Strings kStrings{
    {str::kUnknownMode, "Unknown"},
    {str::kEnhancedMode, "386 Enhanced Mode"},
    {str::kStandardMode, "Standard Mode"},
    {str::kPresent, "Present"},
    {str::kNotPresent, "Not Present"},
    {str::kUnknown, "Unknown"},
    {str::kCannotCancelPrint, "Unknown error, you won't be able to cancel the print operation"},
    {str::kCannotStartPrint, "Unknown error, unable to start print"},
    {str::kSpoolerError, "Unknown spooler error, terminating print"},
    {str::kHelpFileNotFound,
     "The help file %1%s could not be found either in the directory %2%s or in the NLS language "
     "directories underneath it."},
    {str::kAlreadyRunning,
     "The Tessark Administrator is already running.  Only one copy may be running at a time."},
};

// clang-format off
/// The program's name above its version and services; `name` is how the name is shown.
Element Nameplate(Element name) {
    return Row{
        Image{icons::kConsole}.Pixels(64, 64),
        Column{
            std::move(name),
            Value{about_dialog::kVersion, "Version %s"},
            Label{"Directory, file, print and storage services"},
        }};
}

// The banner is up while the console starts, before anything else is on the screen: in the
// desktop's font alone, which the frame uses too, it spares the start a bold face's match,
// loading and shaping that nothing else there needs. A rule sets the name apart instead.
const Dialog kBanner{about_dialog::kBannerTemplate, "Tessark Administrator",
    [] { return Nameplate(Column{Label{"Tessark Administrator"}, Rule{}}); },
    WS_POPUP | WS_BORDER};

const Dialog kAbout{about_dialog::kTemplate, "About Tessark Administrator",
    [] { return Column{
        Nameplate(Label{"Tessark Administrator"}.With(SS_BOLD)),
        Group{"Network", Form{
            {"Directory tree:", Value{about_dialog::kTree}},
            {"Requester version:", Value{about_dialog::kRequesterVersion}},
            {Column{"Logged in as:", Space{}},
             Text{about_dialog::kUser, ""}.With(SS_NOPREFIX).Chars(36).Lines(2)},
        }},
        Group{"Workstation", Form{
            {"System version:", Value{about_dialog::kSystemVersion}},
            {"Processor mode:", Value{about_dialog::kMode}},
            {"Math coprocessor:", Value{about_dialog::kCoprocessor}},
            {"Memory:", Value{about_dialog::kMemory, "KB Free"}},
            {"System resources:", Value{about_dialog::kResources, "% Free"}},
        }},
        Buttons{Button{IDCANCEL, "Cancel"}.Hidden(), Default{IDOK, "OK"}},
    }; }};

const Dialog kPrintOptions{print_dialog::kTemplate, "Print",
    [] { return CheckBox{print_dialog::kTwoColumns, "Print in &Two Columns"}; }};

Element Progress(int textId, const char* text) {
    return Column{
        Text{textId, text}.As(SS_CENTER).With(SS_NOPREFIX).Chars(48).Lines(2),
        Row{Space{}, Default{IDCANCEL, "Cancel"}, Space{}},
    };
}

const Dialog kPrintAbort{print_dialog::kAbortTemplate, "Printing",
    [] { return Progress(print_dialog::kProgress, "Printing..."); },
    WS_POPUP | WS_CAPTION | WS_VISIBLE};

const Dialog kCancelOperation{cancel_dialog::kTemplate, "Cancel",
    [] { return Progress(cancel_dialog::kText, "Cancel Operation"); },
    WS_POPUP | WS_CAPTION | WS_VISIBLE};
// clang-format on

}  // namespace
