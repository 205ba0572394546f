// Typing: only the field with the focus takes text, the window's text input runs exactly while
// some field has it, and backspace takes whole characters.
#include "platform/window/TextInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
class TypedField : public TextInputClient {
  public:
    void insertText(const std::string& text) override { value += text; }
    void deleteBackward() override { value = TextInput::withoutLastCharacter(value); }
    std::string value;
};
} // namespace

TEST(TextInputTest, BackspaceTakesOneWholeCharacter) {
    struct Case {
        std::string text, left;
    };
    const Case cases[] = {
        {"", ""},
        {"ab", "a"},
        {"a\xC3\xA9", "a"},         // a two-byte character
        {"\xE2\x82\xAC", ""},       // a three-byte one alone
        {"x\xF0\x9F\x98\x80", "x"}, // a four-byte one
        {"\x80\x80", ""},           // stray continuation bytes: nothing is left behind them
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextInput::withoutLastCharacter(c.text), c.left) << c.text;
}

TEST(TextInputTest, TheFocusedFieldAloneTakesTextAndTheWindowTypesOnlyMeanwhile) {
    std::vector<bool> turned;
    TextInput::setSwitch([&turned](bool on) { turned.push_back(on); });
    TypedField first, second;
    TextInput::typed("lost");
    TextInput::focus(&first);
    TextInput::typed("ab");
    TextInput::focus(&second); // takes the focus; the text input keeps running
    TextInput::typed("c");
    TextInput::unfocus(&first); // has it no longer: nothing changes
    TextInput::backspace();
    EXPECT_EQ(first.value, "ab");
    EXPECT_EQ(second.value, "");
    {
        auto gone = std::make_unique<TypedField>();
        TextInput::focus(gone.get());
    } // a field destroyed with the focus gives it up
    EXPECT_EQ(TextInput::focused(), nullptr);
    TextInput::typed("after");
    EXPECT_EQ(turned, (std::vector<bool>{false, true, false}));
    TextInput::setSwitch(nullptr);
}
