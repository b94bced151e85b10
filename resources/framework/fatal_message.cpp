/*
 * Lays out the fatal error dialog: an icon beside a heading, a text and a return code, above one
 * button.
 */
#include "resources/framework/fatal_message.h"

#include "platform/resources/define.h"

namespace fatal_message {
namespace {

using namespace res;

constexpr char kErrorIcon[] = "FATAL_ERROR";

const Icons kIcons{{kErrorIcon, {"fatal_error"}}};

// OK carries kDismiss, which is 103, and not IDOK, so the code that runs the dialog must close it
// on that id.
const Dialog kFatal{kTemplate, "Tessark Administrator", [] {
                        return Column{
                            Row{
                                Column{Image{kErrorIcon}, Space{}}.Fixed(),
                                Column{
                                    Value{kHeading},
                                    Text{kText, ""}.Chars(60).Lines(5),
                                    Row{"Return Code:", Value{kCode}.Wide()},
                                },
                            },
                            Buttons{Default{kDismiss, "OK"}},
                        };
                    }};

}  // namespace
}  // namespace fatal_message
