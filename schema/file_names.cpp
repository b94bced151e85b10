#include "schema/file_names.h"

#include "platform/system/text.h"

namespace {

constexpr std::size_t kMaxNameBytes = 8;
constexpr std::string_view kForbidden = " :;*?,~^[]/\\=|<>+\"";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Counts up the number that ends the name. A carry takes the place of the character before it.
void CountUp(std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] == '9') name[--end] = '0';
    if (end == 0) end = 1;

    const std::size_t start = PreviousCharacter(name, end);
    if (IsDigit(name[start])) {
        ++name[start];
    } else {
        name.replace(start, end - start, "1");
    }
}

}  // namespace

std::string CreateHomeDirName(std::string_view objectName, LetterCase letters) {
    objectName = objectName.substr(0, objectName.find('.'));
    if (const auto type = objectName.find('='); type != std::string_view::npos) {
        objectName.remove_prefix(type + 1);
    }
    std::string name(objectName);
    std::erase_if(name, [](char byte) { return kForbidden.find(byte) != std::string_view::npos; });
    if (letters == LetterCase::kUpper) name = ToUpper(name);
    return std::string(FirstBytes(name, kMaxNameBytes));
}

bool IncrementFileName(std::string& path) {
    if (path.empty()) return false;
    const std::size_t separator = path.rfind('\\');
    const std::size_t start = separator == std::string::npos ? 0 : separator + 1;

    std::string name = path.substr(start);
    if (name.size() < kMaxNameBytes) {
        name += '0';
    } else if (IsDigit(name.back())) {
        CountUp(name);
    } else {
        name.replace(PreviousCharacter(name, name.size()), std::string::npos, "0");
    }
    path.replace(start, std::string::npos, name);
    return true;
}
