#pragma once

namespace qxschema {

/// Registers the model of each class that this library knows.
void RegisterClassModels();

}  // namespace qxschema
