/*
 * Checks how posts travel through a notification center: which observers a name and a sender
 * select, in what order they run, and what happens when they add, remove or post during a
 * delivery. Observers are known by an address, and their handlers append to a list that is
 * compared with the expected order. The trace hook is global, not part of a center, so a test that
 * sets it must clear it.
 */
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/NotificationTrace.h"

#include <gtest/gtest.h>

namespace {
struct NotificationCenterTest : ::testing::Test {
    NotificationCenter center; // a private centre: tests never see each other's observers
    std::vector<std::string> calls;
    // Only the addresses matter; the values are not used.
    int a = 0, b = 0, c = 0; // observer identities

    NotificationCenter::Handler record(const std::string& who) {
        return [this, who](const Notification& n) { calls.push_back(who + ":" + n.name); };
    }
};
} // namespace

TEST_F(NotificationCenterTest, ObserversAreCalledInRegistrationOrderWithTheirPayload) {
    center.addObserver(&b, "Go", record("b"));
    center.addObserver(&a, "Go", record("a"));
    center.addObserver(&c, "Other", record("c"));
    // An empty name observes posts of any name. It still runs in its place in the order, after the
    // two observers of Go.
    center.addObserver(&c, "", record("all"));
    Ref<Dictionary> info;
    center.addObserver(&a, "Go", [&](const Notification& n) { info = n.userInfo; });
    center.post("Go", nullptr, Dictionary::create({{"coins", 12}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Go", "a:Go", "all:Go"}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->intForKey("coins"), 12);
}

TEST_F(NotificationCenterTest, SenderFilterAndRemoval) {
    auto one = makeRef<Object>(), two = makeRef<Object>();
    // The last argument limits this observer to posts from one sender, so the first Tick, sent by
    // two, reaches b alone.
    center.addObserver(&a, "Tick", record("a"), one.get());
    center.addObserver(&b, "Tick", record("b"));
    center.addObserver(&b, "Tock", record("b"));
    center.post("Tick", two.get());
    center.post("Tick", one.get());
    // Removal by name leaves b's other registration, so the Tock below still arrives. Removal
    // without a name ends all that b has left.
    center.removeObserver(&b, "Tick");
    center.post("Tick", one.get());
    center.post("Tock");
    center.removeObserver(&b);
    center.removeObserver(&a);
    center.post("Tock");
    center.post("Tick", one.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Tick", "a:Tick", "b:Tick", "a:Tick", "b:Tock"}));
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST_F(NotificationCenterTest, RemovalDuringAPostTakesEffectAtOnceAndAdditionsWaitForTheNext) {
    center.addObserver(&a, "Go", [&](const Notification&) {
        calls.push_back("a");
        center.removeObserver(&b);                    // later in this post: must not be called
        center.removeObserver(&a);                    // itself, while running
        center.addObserver(&c, "Go", record("late")); // waits for the next post
    });
    center.addObserver(&b, "Go", record("b"));
    center.post("Go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    center.post("Go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late:Go"}));
}

TEST_F(NotificationCenterTest, PostsMadeByObserversReachTheirOwnObserversAndTheOuterPostCarriesOn) {
    // Delivery goes depth first: the nested post finishes before the outer one reaches its next
    // observer. So c hears Innermost before Inner, and b hears Outer last.
    center.addObserver(&a, "Outer", [&](const Notification&) {
        calls.push_back("a:Outer");
        center.post("Inner");
    });
    center.addObserver(&b, "Inner", [&](const Notification&) {
        calls.push_back("b:Inner");
        center.post("Innermost");
    });
    center.addObserver(&c, "Innermost", record("c"));
    center.addObserver(&c, "Inner", record("c"));
    center.addObserver(&b, "Outer", record("b"));
    center.post("Outer");
    center.post("Outer"); // the buffers of the first post's levels are reused, not left holding calls
    const std::vector<std::string> once = {"a:Outer", "b:Inner", "c:Innermost", "c:Inner", "b:Outer"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(calls, twice);
}

TEST_F(NotificationCenterTest, WouldDeliverAnswersWhetherAPostReachesAnObserverOrTheTrace) {
    auto one = makeRef<Object>(), two = makeRef<Object>();
    EXPECT_FALSE(center.wouldDeliver("Tick"));
    center.addObserver(&a, "Tick", record("a"), one.get());
    struct Case {
        const char* name;
        Object* sender;
        bool delivered;
    };
    // An observer bound to a sender is not reached by a post without one, just as it is not by a
    // post from another sender.
    for (const Case& each : {Case{"Tick", one.get(), true}, Case{"Tick", two.get(), false},
                             Case{"Tick", nullptr, false}, Case{"Tock", one.get(), false}})
        EXPECT_EQ(center.wouldDeliver(each.name, each.sender), each.delivered) << each.name;
    center.addObserver(&b, "", record("all"));
    EXPECT_TRUE(center.wouldDeliver("Tock"));
    center.removeObserver(&b);
    EXPECT_FALSE(center.wouldDeliver("Tock"));
    // The trace records every post, observed or not.
    NotificationTrace::setHook([](const Notification&) {});
    EXPECT_TRUE(center.wouldDeliver("Tock"));
    // The hook would otherwise go on making wouldDeliver answer true for unobserved names in later
    // tests.
    NotificationTrace::setHook(nullptr);
    EXPECT_FALSE(center.wouldDeliver("Tock"));
}

// A post by a fixed name reuses one notification per nesting depth: each post must see only its
// own name, sender and user info, and the info must not stay held once its post is over.
TEST_F(NotificationCenterTest, AReusedNotificationCarriesOnlyItsOwnPost) {
    auto sender = makeRef<Object>();
    Ref<Dictionary> info = Dictionary::create({{"coins", 3}});
    // The handler writes down which fields are set, so anything left over from an earlier post
    // shows up as an extra +sender or +info.
    center.addObserver(&a, "", [&](const Notification& n) {
        calls.push_back(n.name + (n.sender ? "+sender" : "") + (n.userInfo ? "+info" : ""));
        if (n.name == "ALongNameThatNeedsItsOwnBuffer") {
            center.post("Nested");
            // The nested post took a notification of its own: this one is as it was.
            calls.push_back("after:" + n.name + (n.sender ? "+sender" : "") + (n.userInfo ? "+info" : ""));
        }
    });
    struct Case {
        const char* name;
        Object* sender;
        bool withInfo;
        std::vector<std::string> seen;
    };
    // The order matters: a full post comes first, then bare ones with a shorter name, the same
    // long name and an empty name. A sender, an info or the tail of a name that stayed behind
    // would show in these.
    const Case cases[] = {
        {"ALongNameThatNeedsItsOwnBuffer",
         sender.get(),
         true,
         {"ALongNameThatNeedsItsOwnBuffer+sender+info", "Nested",
          "after:ALongNameThatNeedsItsOwnBuffer+sender+info"}},
        {"Short", nullptr, false, {"Short"}},
        {"ALongNameThatNeedsItsOwnBuffer",
         nullptr,
         false,
         {"ALongNameThatNeedsItsOwnBuffer", "Nested", "after:ALongNameThatNeedsItsOwnBuffer"}},
        {"", nullptr, false, {""}},
    };
    for (const Case& each : cases) {
        calls.clear();
        center.post(each.name, each.sender, each.withInfo ? info : nullptr);
        EXPECT_EQ(calls, each.seen) << each.name;
    }
    // The one reference left is the local one, so the center holds none after the posts.
    EXPECT_EQ(info->retainCount(), 1u);
}
