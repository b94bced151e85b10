#pragma once

#include "tests/support/console/console_test.h"

/// What the tests of creating and editing need to know of a class.
struct ClassCase {
    const char* className;
    /// Its creation dialog's box.
    const char* createAnother;
    /// An object of the sample network, in Acme.
    const char* sample;
    /// A page that lists names.
    const char* namesPage;
};

inline const ClassCase kClasses[] = {
    {"Computer", "Create Another Computer", "Reception.Acme", "See Also"},
    {"Group", "Create Another Group", "Staff.Acme", "Members"},
};

inline void PrintTo(const ClassCase& item, std::ostream* out) {
    *out << item.className;
}

/// For every class: INSTANTIATE_CLASS_TESTS(Suite).
#define INSTANTIATE_CLASS_TESTS(suite)                                    \
    INSTANTIATE_TEST_SUITE_P(Classes, suite, testing::ValuesIn(kClasses), \
                             [](const auto& info) { return std::string(info.param.className); })

inline bool IsReadOnly(const Console& console, const char* field) {
    return (GetWindowStyle(console.Find(field)) & ES_READONLY) != 0;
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
