#pragma once

#include <string>
#include <vector>

/// What the stand-ins were asked to do, such as "Details Ann.Sales.Acme" or "Add User in
/// Sales.Acme". The library exports it as STANDINJOURNAL.
using StandInJournal = std::vector<std::string>&();
