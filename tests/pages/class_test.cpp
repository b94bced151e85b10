#include "tests/pages/class_test.h"

#include "resources/browser/dialogs.h"

Console& ClassTest::Create(std::string_view container) {
    return console.Expand(container)
        .Press("Insert")
        .Choose(add_dialog::kClasses, GetParam().className)
        .Click("OK");
}

Console& ClassTest::Open(std::string_view object) {
    return console.Select(object).Press("Enter");
}

std::string ClassTest::Shot(std::string_view subject) const {
    std::string name = std::string(GetParam().className) + "_" + std::string(subject);
    for (char& character : name) {
        if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
    }
    return name;
}
