#pragma once

#include "tests/support/console/console_test.h"

/// What the tests of creating and editing need to know of a class.
struct ClassCase {
    const char* className;
    /// Its creation dialog's box.
    const char* createAnother;
    /// An object of the sample network, in Sales.Acme.
    const char* sample;
    /// A page with a field of several values, and the field's label.
    const char* page;
    const char* field;
    const char* attribute;
};

inline void PrintTo(const ClassCase& item, std::ostream* out) {
    *out << item.className;
}

/// The console on a fresh network, with a browser on Acme.
class ClassTest : public ConsoleTest, public testing::WithParamInterface<ClassCase> {
protected:
    /// Runs the creation dialog of the class in the container, from the browser.
    Console& Create(std::string_view container);
    /// Opens the details of the object from the browser.
    Console& Open(std::string_view object);
    /// Where a screenshot of that subject goes.
    std::string Shot(std::string_view subject) const;
};
