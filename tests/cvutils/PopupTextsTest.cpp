// A pop-up's texts from the loopback server, end to end: the news answer is fetched, read and its
// pop-up shown as an alert. Hostile characters never reach the alert, long texts and stacks of
// combining marks are cut to their bounds with a line naming the pop-up and its field, and a fine
// pop-up reaches the alert byte for byte. The large texts are made here, not kept.
#include "MakerServicesFixture.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/board/InternalStore.h"
#include "foundation/OutsideText.h"
#include "platform/views/UIAlertView.h"
#include "support/LogCapture.h"

#include <algorithm>

using namespace pello;

namespace {
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n =
            (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        for (int shift : {18, 12, 6, 0})
            out += digits[(n >> shift) & 63];
    }
    if (i < bytes.size()) {
        unsigned n = (unsigned char)bytes[i] << 16;
        if (i + 1 < bytes.size()) n |= (unsigned char)bytes[i + 1] << 8;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Whether a shown text holds a character no outside text may bring to the player.
std::string hostileIn(const std::string& text, bool multiline) {
    if (!OutsideText::isPlainLine(text)) {
        // A message may hold line feeds; nothing else that the plain-line check refuses.
        std::string withoutLineFeeds = text;
        if (multiline)
            withoutLineFeeds.erase(std::remove(withoutLineFeeds.begin(), withoutLineFeeds.end(), '\n'),
                                   withoutLineFeeds.end());
        if (!OutsideText::isPlainLine(withoutLineFeeds)) return "a control, direction or malformed character";
    }
    return "";
}

struct Popup {
    std::string title, message, cancel, go; // JSON string contents, as the server writes them
};
} // namespace

class PopupTextsTest : public MakerServicesFixture {
  protected:
    // The feed answers one message and the pop-up (raw bytes, as the server sends them, in
    // UTF-8); each pop-up has an id of its own, as one shown never shows again.
    void serve(const Popup& popup) {
        ++popupId;
        const std::string body =
            R"({"error_code":0,"data":{"messages":[{"id":1,"campaign":2,"urgent":0,"prio":0,"upsell_link":"",)"
            R"("portrait_content":"","landscape_content":""}],"popups":[{"id":)" +
            std::to_string(popupId) + R"(,"title":")" + popup.title + R"(","message":")" + popup.message +
            R"(","cancel_title":")" + popup.cancel + R"(","submit_title":")" + popup.go + R"(","url":""}]}})";
        ASSERT_TRUE(server().setScenario(
            R"({"reset":true,"answers":[{"host":"service","path":"newsfeed/newsfeed.php",)"
            R"("contentType":"application/json","charset":"utf-8","base64":")" +
            base64(body) + "\"}]}"));
    }
    // Fetches the news and shows its pop-up; answers the alert (nothing when no pop-up came).
    UIAlertView* fetchAndShow() {
        Newsfeed::destroySharedInstanceForTesting();
        Newsfeed* news = Newsfeed::sharedNewsfeed();
        news->registerApplication();
        advance(Newsfeed::kTokenWait);
        EXPECT_TRUE(runUntil([news] { return !news->isRequestRunning(); }));
        if (news->popups().empty()) return nullptr;
        InternalStore::showPopup(news->popups().front().get(), nullptr);
        return UIAlertView::topmostAlert();
    }
    void dismiss(UIAlertView* alert) {
        alert->pressButtonAtIndex(0);
        runUntilIdle();
    }
    std::string linePrefix(const char* field) const {
        return "NF: popup " + std::to_string(popupId) + " " + field;
    }
    int popupId = 0;
};

TEST_F(PopupTextsTest, AFinePopUpReachesTheAlertByteForByteWithoutALine) {
    serve({"Caf\xC3\xA9 Skyline \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80",
           R"(Vi\u1ec7t Nam: cre\u0300me.\nA second line, 100% \"fine\".)", "Not now", "Get it"});
    LogCapture log;
    UIAlertView* alert = fetchAndShow();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Caf\xC3\xA9 Skyline \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80");
    EXPECT_EQ(alert->message(), "Vi\xE1\xBB\x87t Nam: cre\xCC\x80me.\nA second line, 100% \"fine\".");
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"Not now", "Get it"}));
    EXPECT_FALSE(log.contains("an outside text cleaned")) << log.text();
    dismiss(alert);
}

TEST_F(PopupTextsTest, HostileCharactersInEveryFieldNeverReachTheAlert) {
    struct Case {
        const char* name;
        std::string text; // inside a JSON string
        bool readable;    // false: the JSON reader refuses the whole answer
    };
    const Case cases[] = {
        {"NUL", R"(Free\u0000coins)", true},
        {"BEL", R"(Free\u0007coins)", true},
        {"ESC", R"(Free\u001b[2Jcoins)", true},
        {"backspace", R"(Paid\b\b\b\bFree)", true},
        {"right-to-left override", "Free \xE2\x80\xAEsnioc", true},
        {"isolates", R"(a\u2066b\u2067c\u2068d\u2069)", true},
        {"direction marks",
         "a\xE2\x80\x8E"
         "b\xE2\x80\x8F",
         true},
        {"C1 controls", R"(a\u0085b\u009b)", true},
        {"invalid UTF-8",
         "a\xFF\xFE"
         "b\xC0\xAF",
         false},
        {"an encoded lone surrogate",
         "a\xED\xA0\x80"
         "b",
         false},
        {"an escaped lone surrogate", R"(a\ud800b\udfff)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serve({c.text, c.text, c.text, c.text});
        LogCapture log;
        UIAlertView* alert = fetchAndShow();
        if (!c.readable) {
            // Nothing of such an answer reaches the player.
            EXPECT_EQ(alert, nullptr);
            EXPECT_TRUE(log.contains("NF:")) << log.text();
            continue;
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(hostileIn(alert->title(), false), "") << alert->title();
        EXPECT_EQ(hostileIn(alert->message(), true), "") << alert->message();
        for (const std::string& button : alert->buttonTitles())
            EXPECT_EQ(hostileIn(button, false), "") << button;
        for (const char* field : {"\"title\"", "\"message\"", "\"cancel_title\"", "\"submit_title\""})
            EXPECT_TRUE(log.contains(LogLevel::Warning, linePrefix(field))) << log.text();
        dismiss(alert);
    }
}

TEST_F(PopupTextsTest, LongTextsAndStacksOfMarksAreCutToTheirBoundsWithALine) {
    // A megabyte, and the answer still under the data answers' cap.
    const std::string megabyte(1000000, 'W');
    std::string words;
    while (words.size() < 1000000)
        words += "Lorem ipsum dolor ";
    std::string marks = "Z";
    for (int i = 0; i < 2000; ++i)
        marks += "\xCC\x81";
    struct Case {
        const char* name;
        Popup popup;
        const char* field; // the one cut or cleaned
    };
    const Case cases[] = {
        {"a 1 MB title", {megabyte, "Hi", "No", "Go"}, "\"title\""},
        {"a 1 MB message", {"Hi", words, "No", "Go"}, "\"message\""},
        {"2,000 combining marks in the title", {marks, "Hi", "No", "Go"}, "\"title\""},
        {"2,000 combining marks in the message", {"Hi", marks, "No", "Go"}, "\"message\""},
        {"a 1 MB button", {"Hi", "Hi", "No", megabyte}, "\"submit_title\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serve(c.popup);
        LogCapture log;
        UIAlertView* alert = fetchAndShow();
        ASSERT_NE(alert, nullptr);
        EXPECT_LE(alert->title().size(), OutsideText::kTitle.maximumBytes);
        EXPECT_LE(alert->message().size(), OutsideText::kMessage.maximumBytes);
        for (const std::string& button : alert->buttonTitles())
            EXPECT_LE(button.size(), OutsideText::kLabel.maximumBytes);
        EXPECT_EQ(alert->title().find("\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81"), std::string::npos);
        EXPECT_EQ(alert->message().find("\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81"), std::string::npos);
        EXPECT_TRUE(log.contains(LogLevel::Warning, linePrefix(c.field) + ": an outside text")) << log.text();
        dismiss(alert);
    }
}
