/*
 * Translates between Qt's key codes and the virtual keys that messages carry, and works out which
 * characters a key press types.
 */
#include "platform/windows/core/keys.h"

#include <algorithm>

namespace windows {
namespace {

struct KeyPair {
    unsigned ours;
    int qt;
};

// ToQtKey takes the first match, so the order matters where two Qt keys share a virtual key:
// VK_TAB goes back to Tab, not Backtab, and VK_RETURN to Return, not Enter.
constexpr KeyPair kNamedKeys[] = {
    {VK_BACK, Qt::Key_Backspace},  {VK_TAB, Qt::Key_Tab},       {VK_TAB, Qt::Key_Backtab},
    {VK_RETURN, Qt::Key_Return},   {VK_RETURN, Qt::Key_Enter},  {VK_SHIFT, Qt::Key_Shift},
    {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},      {VK_ESCAPE, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},     {VK_PRIOR, Qt::Key_PageUp},  {VK_NEXT, Qt::Key_PageDown},
    {VK_END, Qt::Key_End},         {VK_HOME, Qt::Key_Home},     {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},           {VK_RIGHT, Qt::Key_Right},   {VK_DOWN, Qt::Key_Down},
    {VK_INSERT, Qt::Key_Insert},   {VK_DELETE, Qt::Key_Delete}, {VK_APPS, Qt::Key_Menu},
};

constexpr KeyPair kKeypadKeys[] = {
    {VK_MULTIPLY, Qt::Key_Asterisk},
    {VK_ADD, Qt::Key_Plus},
    {VK_SUBTRACT, Qt::Key_Minus},
};

/// These have the same code on both sides.
bool IsLetterOrDigitKey(unsigned key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

unsigned ToVirtualKey(int key, Qt::KeyboardModifiers modifiers) {
    if (IsLetterOrDigitKey(key)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    const auto* named = std::ranges::find(kNamedKeys, key, &KeyPair::qt);
    if (named != std::end(kNamedKeys)) return named->ours;
    const auto* keypad = std::ranges::find(kKeypadKeys, key, &KeyPair::qt);
    // Qt gives plus, minus and asterisk the same codes on the main keys; without the keypad flag
    // they become kOtherKey and are known by their text alone.
    if (keypad != std::end(kKeypadKeys) && (modifiers & Qt::KeypadModifier)) return keypad->ours;
    return kOtherKey;
}

int ToQtKey(unsigned key) {
    if (IsLetterOrDigitKey(key)) return static_cast<int>(key);
    if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + static_cast<int>(key - VK_F1);
    const auto* named = std::ranges::find(kNamedKeys, key, &KeyPair::ours);
    return named == std::end(kNamedKeys) ? 0 : named->qt;
}

std::u32string CharactersOf(const MSG& press) {
    const InputEvent input = press.input ? *press.input : InputEvent{};
    const bool control = input.modifiers & Qt::ControlModifier;
    // With Control held only Return types anything, a line feed instead of its usual carriage
    // return.
    if (control) return press.wParam == VK_RETURN ? U"\n" : U"";
    switch (press.wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE: return {static_cast<char32_t>(press.wParam)};
    }
    std::u32string characters = input.text.toStdU32String();
    // Qt may give a key such as Delete a control character as its text, which is not to be typed.
    std::erase_if(characters,
                  [](char32_t each) { return QChar::category(each) == QChar::Other_Control; });
    // Alt with a letter may come without text; the key then stands in, so VK code 'F' gives "f".
    if (characters.empty() && press.message == WM_SYSKEYDOWN && IsLetterOrDigitKey(press.wParam)) {
        characters = QChar::toLower(static_cast<char32_t>(press.wParam));
    }
    return characters;
}

}  // namespace windows
