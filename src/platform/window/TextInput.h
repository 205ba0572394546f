#pragma once
// Typing into a field: the field with the focus takes what the keyboard types. The window's text
// input runs only while some field has the focus, so keys typed elsewhere reach no field and no
// on-screen composition is left open. Main thread only.
#include <functional>
#include <string>

class TextInputClient {
  public:
    virtual ~TextInputClient();
    // Text as typed (UTF-8, possibly several characters at once).
    virtual void insertText(const std::string& text) = 0;
    // Backspace: the character before the caret goes.
    virtual void deleteBackward() = 0;
    // Return: the typing is finished.
    virtual void returnPressed() {}
};

namespace TextInput {
// Gives the focus to `client` (taking it from any other) and starts the window's text input.
void focus(TextInputClient* client);
// Takes the focus from `client` when it has it and stops the text input; others are left alone.
void unfocus(TextInputClient* client);
TextInputClient* focused();

// What starts (true) and stops (false) the window's text input; the window sets it while it
// exists. Without one, the focus is kept all the same (headless runs, tests).
void setSwitch(std::function<void(bool)> turn);

// From the window's events: to the focused client, or dropped.
void typed(const std::string& text);
void backspace();
void enter();

// The UTF-8 text without its last character (a whole multi-byte sequence).
std::string withoutLastCharacter(const std::string& text);
} // namespace TextInput
