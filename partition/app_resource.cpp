/*
 * Holds the partition manager's resource library and the pictures, colours and strings taken from
 * it in one static State, which the NAppResource methods share through Own. Load has to succeed
 * before Init or Module is called. Init then fills the pictures and the label, Finit empties them
 * again, and Unload calls Finit itself before it releases the library. Separately from this,
 * NAppArgs splits a command line into words and hands them out by index.
 */
#include "partition/app_resource.h"

#include <array>
#include <memory>

#include "framework/resources.h"
#include "framework/translation/translation.h"
#include "partition/errors.h"
#include "partition/resources/ids.h"
#include "platform/classes/module.h"
#include "platform/classes/window_object.h"
#include "platform/resources/catalog.h"
#include "platform/windows/dialog.h"

namespace qxrepl {
namespace {

// Base of the places reported for pictures: Init adds the picture's index, so kServer, at index 6,
// is reported as 20306.
constexpr long kWhereBitmap = 20300;
constexpr Color kDefaultPartitionColor{0xFF, 0, 0};
constexpr Color kDefaultServerColor{0, 0, 0xFF};

// The order must follow the bitmap ids, since Init loads picture i from id repl::bmp::kCountry +
// i. kPictureCount has to stay last, as it sizes the array.
enum Picture {
    kCountry,
    kLocality,
    kOrganization,
    kOrganizationalUnit,
    kPartitionRoot,
    kTreeRoot,
    kServer,
    kUnknown,
    kUpLevel,
    kPictureCount,
};

struct State {
    Library library;
    std::unique_ptr<TModule> module;
    std::array<Bitmap, kPictureCount> pictures;
    Color partitionColor = kDefaultPartitionColor;
    Color serverColor = kDefaultServerColor;
    std::string empty;
    std::string dotDot;
};

// Built at the first call and kept until the program ends, so the references that the getters
// return stay valid while their contents change.
State& Own() {
    static State state;
    return state;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool NAppArgs::Parse(std::string_view text) {
    Clear();
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        // Blanks at the end of the text leave an empty word here; it is skipped and the outer loop
        // ends.
        if (at == start) continue;
        // Checked before the word is added: the 256th word still passes with Count() at 255, while
        // the 257th finds 256 and empties the list.
        if (!NErr::CheckIndex(Count(), kMostTokens, 20135, 0)) {
            Clear();
            return false;
        }
        tokens.emplace_back(text.substr(start, at - start));
    }
    return true;
}

std::string NAppArgs::Get(int index) const {
    if (!NErr::CheckIndex(index, Count(), 20081, 0)) return {};
    return tokens[index];
}

bool NAppResource::Load() {
    State& state = Own();
    state.library = LOADRESOURCELIB(repl::kResourceLibrary);
    if (!state.library) return false;
    state.module = std::make_unique<TModule>(repl::kResourceLibrary, state.library.Handle());
    return true;
}

void NAppResource::Unload() {
    Finit();
    State& state = Own();
    // The module was built on the library's handle, so it goes before the library does.
    state.module.reset();
    // The leading :: is needed, because inside this class a plain Library names the method.
    state.library = ::Library();
}

bool NAppResource::Init() {
    State& state = Own();
    for (int i = 0; i < kPictureCount; ++i) {
        state.pictures[i] = LoadBitmap(Library(), repl::bmp::kCountry + i);
        // A picture that did not load is reported and left empty, and the loop goes on with the
        // next.
        NErr::CheckSuccess(static_cast<bool>(state.pictures[i]), kWhereBitmap + i, 0);
    }
    state.partitionColor = kDefaultPartitionColor;
    state.serverColor = kDefaultServerColor;
    state.dotDot = GetStr(repl::str::kUpLevel);
    return true;
}

void NAppResource::Finit() {
    State& state = Own();
    state.pictures = {};
    state.dotDot.clear();
}

HINSTANCE NAppResource::Library() {
    return Own().library.Handle();
}

TModule& NAppResource::Module() {
    return *Own().module;
}

std::string NAppResource::GetStr(int id) {
    std::string text = LoadString(Library(), id);
    if (text.empty()) NErr::Report(20266, 0);
    return text;
}

std::string NAppResource::GetStr(int id, int value) {
    const std::string format = LoadString(Library(), id);
    if (format.empty()) NErr::Report(20285, 0);
    return Format(format, value);
}

void NAppResource::SetText(const TWindowsObject& dialog, int control, int id) {
    // Loaded directly rather than through GetStr, so that a missing string is reported under a
    // place of its own.
    const std::string text = LoadString(Library(), id);
    if (text.empty()) NErr::Report(20358, 0);
    SetDlgItemText(dialog.Handle(), control, text);
}

Color NAppResource::GetPartitionColor() {
    return Own().partitionColor;
}

Color NAppResource::GetServerColor() {
    return Own().serverColor;
}

const std::string& NAppResource::GetEmptyString() {
    return Own().empty;
}

const std::string& NAppResource::GetDotDotString() {
    return Own().dotDot;
}

const Bitmap& NAppResource::Country() {
    return Own().pictures[kCountry];
}
const Bitmap& NAppResource::Locality() {
    return Own().pictures[kLocality];
}
const Bitmap& NAppResource::Organization() {
    return Own().pictures[kOrganization];
}
const Bitmap& NAppResource::OrganizationalUnit() {
    return Own().pictures[kOrganizationalUnit];
}
const Bitmap& NAppResource::PartitionRoot() {
    return Own().pictures[kPartitionRoot];
}
const Bitmap& NAppResource::TreeRoot() {
    return Own().pictures[kTreeRoot];
}
const Bitmap& NAppResource::Server() {
    return Own().pictures[kServer];
}
const Bitmap& NAppResource::Unknown() {
    return Own().pictures[kUnknown];
}
const Bitmap& NAppResource::UpLevel() {
    return Own().pictures[kUpLevel];
}

Bitmap NAppResource::GetMonoContainerBitmap(std::string_view baseClass) {
    return GETBITMAPBYCLASS(baseClass);
}

}  // namespace qxrepl
