#pragma once

/// Marks a class, function or variable that other libraries link against. All else is hidden.
#define QX_API __attribute__((visibility("default")))

/// Marks a function that is looked up by name, with GetProcAddress.
#define QX_ENTRY extern "C" QX_API
