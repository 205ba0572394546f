// The stand-in web view: what it reads of a page, the order of its events, links asked to the
// delegate with their absolute address, pages by address through the loader, and scripts kept
// as text and never run.
#include "foundation/objects/AutoreleasePool.h"
#include "platform/net/HtmlPage.h"
#include "platform/standins/Journal.h"
#include "platform/standins/OverlayCommands.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {
using Events = std::vector<std::string>;

// Checks how pages are read and how the web view reports loading, with both ends of the
// conversation replaced. WebDelegate writes each callback as a line of text, so a whole load
// compares as one list, and TableLoader answers addresses from a map through the main queue. The
// HtmlPage tests call the parser and the address functions directly; the view tests start a load
// or click a link, pump the queue, then compare events. The page loader is set for the class and
// not for one view, so the test that sets it also clears it.
class WebDelegate : public Object, public UIWebViewDelegate {
  public:
    bool webViewShouldStartLoadWithRequest(UIWebView*, const std::string& address,
                                           UIWebViewNavigationType type) override {
        // The navigation type goes in as its number, so the lists below end in 0 for a clicked
        // link and in 5 for a load started by code.
        events.push_back("should-start " + address + " " + std::to_string(int(type)));
        // The address itself decides: one containing "refuse" is turned down. The event is
        // recorded first, so a refused request still shows in the list.
        return address.find("refuse") == std::string::npos;
    }
    void webViewDidStartLoad(UIWebView*) override { events.push_back("did-start"); }
    void webViewDidFinishLoad(UIWebView*) override { events.push_back("did-finish"); }
    void webViewDidFailLoadWithError(UIWebView*, int code, const std::string&) override {
        events.push_back("did-fail " + std::to_string(code));
    }
    Events events;
};

// Pages by address from a table, answered through the main queue as the HTTP client does.
class TableLoader : public WebPageLoader {
  public:
    void load(const std::string& address, std::function<void(const Result&)> done) override {
        asked.push_back(address);
        Result result;
        auto it = pages.find(address);
        result.ok = it != pages.end();
        if (result.ok) {
            result.status = 200;
            result.body = it->second;
        }
        // The callback and the result are captured by value, because both locals are gone by the
        // time the queue runs this.
        MainQueue::post([done, result] { done(result); });
    }
    std::map<std::string, std::string> pages;
    std::vector<std::string> asked;
};

// One pump is not enough for a whole load, since a step may post the next one. This goes on until
// a pump reports nothing run, so it would never return if a task kept posting itself again.
void pumpAll() {
    while (MainQueue::pump() > 0) {
    }
}

// Each part exercises one reading rule: entities in title and text, a script and a style that must
// not show as text, a tag inside a comment, and links quoted with double and with single quotes.
const char* kPage = "<!DOCTYPE html><html><head><title>More &amp; more games</title>"
                    "<script>document.location = 'http://evil.example/';</script>"
                    "<style>p { color: red }</style></head><body>"
                    "<h1>Our games</h1><!-- a <b>comment</b> -->"
                    "<p>Run, jump &mdash; and caf&eacute;s.</p>"
                    "<p><a href=\"appStore.php?id=12345\">Get Pellodrome</a> or "
                    "<a href='/smartphone-information'>about us</a></p>"
                    "</body></html>";
} // namespace

TEST(HtmlPageTest, ReadsTitleTextLinksAndKeepsScriptsAsText) {
    HtmlPage page = HtmlPage::parse(kPage);
    EXPECT_EQ(page.title, "More & more games");
    // The heading and each paragraph become a block of their own, while link text stays within the
    // sentence around it: the last paragraph with its two links is one block.
    EXPECT_EQ(page.blocks, (std::vector<std::string>{"Our games", "Run, jump \u2014 and caf\u00e9s.",
                                                     "Get Pellodrome or about us"}));
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0].href, "appStore.php?id=12345");
    EXPECT_EQ(page.links[0].text, "Get Pellodrome");
    EXPECT_EQ(page.links[1].href, "/smartphone-information");
    ASSERT_EQ(page.scripts.size(), 1u);
    EXPECT_EQ(page.scripts[0], "document.location = 'http://evil.example/';");

    // Broken markup gives what could be read, never more.
    struct Case {
        const char* html;
        std::vector<std::string> blocks;
    };
    // An unknown entity and a bare ampersand stay as written, while 233 in decimal and E9 in
    // hexadecimal both give the same letter. Text before a tag that is cut off is kept. A script
    // that is never closed takes the rest of the input with it, and an empty paragraph leaves no
    // block.
    const Case cases[] = {
        {"plain &unknown; &#233; &#xE9; & done", {"plain &unknown; \u00e9 \u00e9 & done"}},
        {"<p>cut off <a href=\"x", {"cut off"}},
        {"<script>never closed <p>text</p>", {}},
        {"<p>a</p><p></p><br><p>b</p>", {"a", "b"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlPage::parse(c.html).blocks, c.blocks) << c.html;
}

TEST(HtmlPageTest, DecodesTheCharsetAndResolvesAddresses) {
    EXPECT_EQ(HtmlText::toUtf8("caf\xE9", ""), "caf\u00e9") << "no charset: ISO Latin-1";
    EXPECT_EQ(HtmlText::toUtf8("caf\xE9", "ISO-8859-1"), "caf\u00e9");
    EXPECT_EQ(HtmlText::toUtf8("caf\xC3\xA9", "UTF-8"), "caf\u00e9");
    // In UTF-8 the byte E9 opens a three-byte sequence, but "!" cannot continue it. Only the E9 is
    // replaced and the "!" survives.
    EXPECT_EQ(HtmlText::toUtf8("caf\xE9!", "utf-8"), "caf\uFFFD!") << "a bad sequence is replaced";
    // These two bytes would spell "/" in a longer form than needed, which UTF-8 forbids. Each byte
    // gets its own replacement mark.
    EXPECT_EQ(HtmlText::toUtf8("\xC0\xAF", "utf-8"), "\uFFFD\uFFFD") << "an overlong form is refused";

    struct Case {
        const char* base;
        const char* href;
        const char* absolute;
    };
    // A relative path replaces what follows the last slash of the base path, and the base's query
    // is dropped. For "../d" on /a/b/c the folder is /a/b/, one step up is /a/, giving /a/d;
    // surplus steps stop at the root. "//" keeps only the scheme, "?" keeps the path, "#" keeps
    // path and query, and an address with its own scheme is taken unchanged.
    const Case cases[] = {
        {"http://web.test/mobile/moregames/?model=ipad", "appStore.php?id=12345",
         "http://web.test/mobile/moregames/appStore.php?id=12345"},
        {"http://web.test/mobile/moregames/", "/smartphone-information",
         "http://web.test/smartphone-information"},
        {"http://web.test/a/b/c", "../d", "http://web.test/a/d"},
        {"http://web.test/a/b", "../../../x", "http://web.test/x"},
        {"https://web.test/a", "//cdn.test/p", "https://cdn.test/p"},
        {"http://web.test/a?x=1#top", "#end", "http://web.test/a?x=1#end"},
        {"http://web.test/a?x=1", "?y=2", "http://web.test/a?y=2"},
        {"http://web.test", "p", "http://web.test/p"},
        {"http://web.test/a", "itms-apps://store/app", "itms-apps://store/app"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlText::resolveAddress(c.base, c.href), c.absolute) << c.base << " + " << c.href;
}

class StandInWebViewTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the pool goes last, after the references to the
    // web view and the delegate have been dropped.
    AutoreleasePool pool;
    Ref<WebDelegate> delegate = makeRef<WebDelegate>();
    Ref<UIWebView> web = makeRef<UIWebView>(CGRectMake(0, 0, 1024, 768));
};

TEST_F(StandInWebViewTest, LoadedDataShowsAfterTheEventsAndScriptsAreOnlyRecorded) {
    TemporaryFolder folder("web");
    Journal::setFolder(folder.path());
    web->setDelegate(delegate.get());
    const std::string base = "http://web.test/mobile/moregames/?model=ipad";
    web->loadData(kPage, "text/html", "utf-8", base);
    EXPECT_TRUE(delegate->events.empty()) << "nothing inside the call";
    // Single pumps keep the turns apart: the first asks the delegate, starts and already fills the
    // page, the second reports the finish.
    MainQueue::pump();
    EXPECT_EQ(delegate->events, (Events{"should-start " + base + " 5", "did-start"}));
    EXPECT_EQ(web->page().title, "More & more games");
    MainQueue::pump();
    EXPECT_EQ(delegate->events.back(), "did-finish") << "finished in the next turn";
    EXPECT_FALSE(web->isLoading());

    const std::string viewport = "var meta = document.createElement('meta');";
    // The answer is empty because nothing runs; the text is only added after the script found in
    // the page.
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString(viewport), "");
    EXPECT_EQ(web->recordedScripts(),
              (std::vector<std::string>{"document.location = 'http://evil.example/';", viewport}));
    EXPECT_EQ(web->address(), base) << "the page's script did not move it";

    std::ifstream in(Journal::pathFor("web"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);)
        calls.push_back(nlohmann::json::parse(line)["call"]);
    // Two scripts were recorded but only one "script" line is written: the one handed in by the
    // caller, not the page's own.
    EXPECT_EQ(calls, (std::vector<std::string>{"navigate", "load", "script"}));
}

TEST_F(StandInWebViewTest, LinksAreAskedWithTheirAbsoluteAddressAndLoadThroughTheLoader) {
    // Held here as well as by the web view class, so the test can read afterwards which addresses
    // were asked for.
    auto loader = std::make_shared<TableLoader>();
    loader->pages["http://web.test/smartphone-information"] = "<title>About</title><p>Caf\xE9</p>";
    UIWebView::setPageLoader(loader);
    web->setDelegate(delegate.get());
    web->loadHTMLString(kPage, "http://web.test/mobile/moregames/");
    pumpAll();
    // Drops the events of the page's own load, which was needed only to give the links a base
    // address.
    delegate->events.clear();

    struct Case {
        const char* href;
        Events expected;
    };
    // The link that loads comes last, because its page replaces the current one and is checked
    // after the loop.
    const Case cases[] = {
        // Refused by the delegate: nothing loads.
        {"refuse.html", {"should-start http://web.test/mobile/moregames/refuse.html 0"}},
        // A scheme a web view does not open.
        {"itms-apps://store/app/1", {"should-start itms-apps://store/app/1 0", "did-start", "did-fail 101"}},
        // Not in the loader's table.
        {"/gone", {"should-start http://web.test/gone 0", "did-start", "did-fail -1009"}},
        {"/smartphone-information",
         {"should-start http://web.test/smartphone-information 0", "did-start", "did-finish"}},
    };
    for (const Case& c : cases) {
        delegate->events.clear();
        web->clickLink(c.href);
        pumpAll();
        EXPECT_EQ(delegate->events, c.expected) << c.href;
    }
    EXPECT_EQ(web->page().title, "About");
    EXPECT_EQ(web->page().blocks, (std::vector<std::string>{"Caf\u00e9"})) << "no charset: ISO Latin-1";
    // Only two of the four links reach the loader: the refused one stops at the delegate and the
    // foreign scheme fails before any page is asked for.
    EXPECT_EQ(loader->asked,
              (std::vector<std::string>{"http://web.test/gone", "http://web.test/smartphone-information"}));

    // Without a loader a page by address fails as offline.
    UIWebView::setPageLoader(nullptr);
    delegate->events.clear();
    web->loadRequest("http://web.test/other");
    pumpAll();
    EXPECT_EQ(delegate->events,
              (Events{"should-start http://web.test/other 5", "did-start", "did-fail -1009"}));
}

// "web click" reaches the web view in the top controller's view.
TEST_F(StandInWebViewTest, TheControlLineClicksALinkOfTheShownPage) {
    std::string reply;
    // run() returns true here as well, and the reply tells what went wrong: the web view is not
    // yet in any window.
    EXPECT_TRUE(OverlayCommands::run("web click /x", &reply));
    EXPECT_EQ(reply, "no web view shows a page");
    web->setDelegate(delegate.get());
    UIWindow::keyWindow()->rootViewController()->view()->addSubview(web.get());
    web->loadHTMLString(kPage, "http://web.test/mobile/moregames/");
    pumpAll();
    delegate->events.clear();
    EXPECT_TRUE(OverlayCommands::run("web click appStore.php?id=12345", &reply));
    EXPECT_EQ(reply, "ok");
    // One turn is enough, since only the question to the delegate is checked. Its closing 0 shows
    // that the control line counts as a clicked link.
    MainQueue::pump();
    ASSERT_FALSE(delegate->events.empty());
    EXPECT_EQ(delegate->events[0], "should-start http://web.test/mobile/moregames/appStore.php?id=12345 0");
}
