// The link policy reads an address as a browser would, and opens only what it reads for sure as
// an allowed host on its own port: hostile spellings of an allowed host are refused.
#include "cvutils/board/LinkPolicy.h"

#include "platform/net/Services.h"
#include "platform/system/URLOpener.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace pello;

class LinkPolicyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(folder.file("services.json")) << R"({"hosts": {
            "web": "https://web.example.com/",
            "store": "https://store.example.com:8443/shop/",
            "crossPromotion": "https://127.0.0.1:4443/crossPromotion/"}})";
        ASSERT_TRUE(Services::load(folder.file("services.json")));
        URLOpener::shared()->setLauncher([](const std::vector<std::string>&) { return true; });
    }
    void TearDown() override {
        URLOpener::shared()->setLauncher(nullptr);
        URLOpener::shared()->clearOpenedURLs();
    }
    TemporaryFolder folder{"links"};
};

TEST_F(LinkPolicyTest, OnlyAnAllowedHostOnItsOwnPortOpens) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://itunes.apple.com/app/id1", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"HTTPS://ITUNES.Apple.COM/app/id1", true},
        {"https://itunes.apple.com:443/app/id1", true},
        {"https://web.example.com/games?x=1#top", true},
        {"https://store.example.com:8443/item", true},
        {"https://127.0.0.1:4443/crossPromotion/x", true},
        // A browser opens evil.example.com for these; a naive reader saw the store's host.
        {"https://evil.example.com\\@itunes.apple.com/x", false},
        {"https://evil.example.com\\.itunes.apple.com/x", false},
        {"https://itunes.apple.com\\@evil.example.com/x", false},
        // User information, with or without a password, and what follows the last "@".
        {"https://itunes.apple.com@evil.example.com/x", false},
        {"https://evil.example.com@itunes.apple.com/x", false},
        {"https://user:pass@itunes.apple.com/x", false},
        {"https://@itunes.apple.com/x", false},
        // Another port of an allowed host, or an allowed host's port on another host.
        {"https://itunes.apple.com:8443/x", false},
        {"itms-apps://itunes.apple.com:1/app/id1", false},
        {"https://web.example.com:4443/x", false},
        {"https://store.example.com/item", false},
        {"https://store.example.com:8444/item", false},
        {"https://127.0.0.1/crossPromotion/x", false},
        // Spellings a browser reads differently or not at all.
        {"https://itunes.apple.com%2eevil.example.com/x", false},
        {"https://itunes%2eapple.com/x", false},
        {"https://itunes.apple.com\t/x", false},
        {" https://itunes.apple.com/x", false},
        {"https://itunes.apple.com /x", false},
        {"https://itunes.apple.com\n.evil.example.com/x", false},
        {"https://itunes.apple.com\xC2\xA0/x", false},
        {"https://[::1]/x", false},
        {"https:itunes.apple.com/x", false},
        {"https:///itunes.apple.com/x", false},
        {"//itunes.apple.com/x", false},
        {"itunes.apple.com/x", false},
        // Other schemes.
        {"http://itunes.apple.com/x", false},
        {"javascript://itunes.apple.com/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(LinkPolicy::mayOpen(c.address), c.allowed);
        LogCapture log;
        EXPECT_EQ(LinkPolicy::open(c.address, "Test"), c.allowed);
        EXPECT_EQ(URLOpener::shared()->openedURLs(),
                  c.allowed ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        URLOpener::shared()->clearOpenedURLs();
        if (!c.allowed && *c.address) {
            EXPECT_TRUE(log.contains("Test: refused to open"));
            // Nothing the address carried in blanks or control characters reaches the log.
            EXPECT_EQ(log.text().find('\n'), log.text().size() - 1);
        }
    }
}

TEST_F(LinkPolicyTest, OriginsCompareSchemeHostAndPort) {
    using Origin = LinkPolicy::Origin;
    EXPECT_EQ(LinkPolicy::originOf("https://Web.Example.com:443/a"),
              (Origin{"https", "web.example.com", ""}));
    EXPECT_EQ(LinkPolicy::originOf("https://web.example.com:4443/a"),
              (Origin{"https", "web.example.com", "4443"}));
    EXPECT_NE(LinkPolicy::originOf("https://web.example.com/a"),
              LinkPolicy::originOf("http://web.example.com/a"));
    EXPECT_EQ(LinkPolicy::originOf("https://a@web.example.com/"), std::nullopt);
    EXPECT_EQ(LinkPolicy::hostOf("https://evil.example.com\\@web.example.com/"), "");
}
