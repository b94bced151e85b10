#pragma once

#include <span>
#include <vector>

#include "pagectl/addresses/address_edit.h"
#include "resources/help_context.h"
#include "schema/values/net_address.h"

/// What the dialog for one kind of address asks for, and what it makes of that.
struct AddressForm {
    /// In the order of the fields.
    using Texts = std::vector<std::string>;

    /// When OK can be chosen.
    enum class Ready {
        kAllTyped,
        kAnyChanged,
        kAtOnce,
        /// The fields come in pairs, of which one is enough.
        kPairFilled,
    };

    const char* templateName;
    HelpContext help;
    std::span<const AddressField> fields;
    NetAddress (*make)(const Texts& texts);
    /// Is shown for a number that cannot be stored; 0 for the field's range.
    int tooLargeMessage = 0;
    Ready ready = Ready::kAllTyped;
    bool startsWithWildcards = false;
};

namespace qxwidget {

struct Protocol {
    /// The radio button that chooses it.
    int button;
    AddressForm address;
    AddressForm restriction;
};

std::span<const Protocol> Protocols();

}  // namespace qxwidget
