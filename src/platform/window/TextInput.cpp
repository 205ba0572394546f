/*
 * Keeps one focused field for the whole program and routes typed text, backspace and return to it,
 * dropping them when there is none. The switch is called when focus appears or disappears, and at
 * once when it is installed, so the window's text input matches the focus whichever was set first.
 */
#include "platform/window/TextInput.h"

#include <utility>

namespace {
struct TextInputState {
    TextInputClient* focused = nullptr;
    std::function<void(bool)> turn;
};

TextInputState& textInputState() {
    static TextInputState state;
    return state;
}
} // namespace

TextInputClient::~TextInputClient() {
    // A field that goes away while typed into must not be typed into afterwards.
    TextInput::unfocus(this);
}

namespace TextInput {
void focus(TextInputClient* client) {
    TextInputState& state = textInputState();
    if (!client || state.focused == client) return;
    // Moving the focus from one field to another leaves the input running; only the step from no
    // field to one turns it on.
    bool wasOn = state.focused != nullptr;
    state.focused = client;
    if (!wasOn && state.turn) state.turn(true);
}

void unfocus(TextInputClient* client) {
    TextInputState& state = textInputState();
    if (!client || state.focused != client) return;
    state.focused = nullptr;
    if (state.turn) state.turn(false);
}

TextInputClient* focused() {
    return textInputState().focused;
}

void setSwitch(std::function<void(bool)> turn) {
    TextInputState& state = textInputState();
    state.turn = std::move(turn);
    if (state.turn) state.turn(state.focused != nullptr);
}

void typed(const std::string& text) {
    if (TextInputClient* client = textInputState().focused; client && !text.empty()) client->insertText(text);
}

void backspace() {
    if (TextInputClient* client = textInputState().focused) client->deleteBackward();
}

void enter() {
    if (TextInputClient* client = textInputState().focused) client->returnPressed();
}

// For "aé" (bytes 61 C3 A9), `end` goes from 3 to 2, steps back over A9 to C3 at 1, and "a"
// remains.
std::string withoutLastCharacter(const std::string& text) {
    std::size_t end = text.size();
    if (end == 0) return text;
    --end;
    // Back over continuation bytes (10xxxxxx) to the sequence's lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace TextInput
