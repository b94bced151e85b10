/*
 * Holds the library as a member and reports a failed load, which does not stop construction.
 */
#include "pagectl/fields/spin_library.h"

#include "framework/messages.h"

namespace {

constexpr std::string_view kSpinLibrary = "MUSCROLL.DLL";

}  // namespace

SpinLibraryUse::SpinLibraryUse() : spinLibrary(kSpinLibrary) {
    if (!IsLoaded(spinLibrary.Handle())) ShowError(str::kSpinLibraryMissing);
}
