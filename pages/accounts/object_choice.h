#pragma once

#include <string_view>

class TEdit;
class TWindowsObject;

namespace qxpagesb {

/// Lets the user choose one object of that class, from `context` on, for a field that cannot be
/// typed in. Answers whether one was chosen.
bool ChooseInto(TWindowsObject* parent, std::string_view context, TEdit& field,
                std::string_view className);

}  // namespace qxpagesb
