#pragma once

#include "tests/support/console/console_test.h"

/// What the tests of creating and editing need to know of a class.
struct ClassCase {
    const char* className;
    /// Its creation dialog's box.
    const char* createAnother;
    /// An object of the sample network.
    const char* sample;
    /// A page that lists names.
    const char* namesPage;
    /// Whether its creation dialog asks for a name alone.
    bool createdByName = true;
};

inline const ClassCase kClasses[] = {
    {"Computer", "Create Another Computer", "Reception.Acme", "See Also"},
    {"Group", "Create Another Group", "Staff.Acme", "Members"},
    {"AFP Server", "Create Another AFP Server", "Studio.Services.Acme", "Users"},
    {"Directory Map", "Create Another Directory Map", "Programs.Acme", "See Also", false},
    {"Organizational Role", "Create Another Organizational Role", "Helpdesk.Acme", "See Also"},
    {"Profile", "Create Another Profile", "Standard.Acme", "See Also"},
};

/// Those of kClasses whose creation dialog asks for a name alone.
inline std::vector<ClassCase> CreatedByName() {
    std::vector<ClassCase> cases;
    for (const ClassCase& item : kClasses) {
        if (item.createdByName) cases.push_back(item);
    }
    return cases;
}

/// For the name of a test.
inline std::string NameOf(const ClassCase& item) {
    std::string name = item.className;
    std::erase(name, ' ');
    return name;
}

inline void PrintTo(const ClassCase& item, std::ostream* out) {
    *out << item.className;
}

/// For every class: INSTANTIATE_CLASS_TESTS(Suite).
#define INSTANTIATE_CLASS_TESTS(suite) INSTANTIATE_CLASS_TESTS_OF(suite, kClasses)
#define INSTANTIATE_CLASS_TESTS_OF(suite, cases)                       \
    INSTANTIATE_TEST_SUITE_P(Classes, suite, testing::ValuesIn(cases), \
                             [](const auto& info) { return NameOf(info.param); })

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
