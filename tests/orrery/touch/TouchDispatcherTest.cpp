/*
 * Drives the shared touch dispatcher with made-up touches and checks which delegates hear of them,
 * and in what order. Touches go first through the targeted handlers, where a delegate claims one
 * by returning true from its began call and, if registered to swallow, hides it from the rest;
 * what is left goes to the standard handlers as a set. Changes to the handlers asked for during a
 * dispatch wait until the step ends. The dispatcher is a singleton, so the fixture discards it
 * before and after each test. Touches are told apart by their x, and these numbers close the
 * journal lines.
 */
#include "foundation/objects/AutoreleasePool.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every delegate writes what it receives into one shared journal, so tests read the order.
using Journal = std::vector<std::string>;

// Indexed by the dispatcher's phase constants, so the order of the names must follow theirs; the
// phase has to be 0 to 3.
std::string phaseName(int phase) {
    static const char* names[] = {"began", "moved", "ended", "cancelled"};
    return names[phase];
}

// A targeted delegate with a fixed answer: claims is what its began call returns, and phases tells
// the dispatcher which calls it wants. A line reads name, phase, x, as in "a began 1".
struct Targeted : Object, CCTargetedTouchDelegate {
    Targeted(std::string name_, Journal* journal_, bool claims_ = true, int phases_ = kCCTouchSelectorAllBits)
        : name(std::move(name_)), journal(journal_), claims(claims_), phases(phases_) {}
    bool ccTouchBegan(UITouch* touch, UIEvent*) override {
        note(kCCTouchBegan, touch);
        // Runs in the middle of a dispatch, after the journal line is written, which lets a test
        // change the handlers while the dispatcher is walking them.
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchMoved(UITouch* touch, UIEvent*) override { note(kCCTouchMoved, touch); }
    void ccTouchEnded(UITouch* touch, UIEvent*) override { note(kCCTouchEnded, touch); }
    void ccTouchCancelled(UITouch* touch, UIEvent*) override { note(kCCTouchCancelled, touch); }
    int targetedTouchPhases() const override { return phases; }
    void note(int phase, UITouch* touch) {
        journal->push_back(name + " " + phaseName(phase) + " " +
                           std::to_string(static_cast<int>(touch->locationInView().x)));
    }

    std::string name;
    Journal* journal;
    bool claims;
    int phases;
    std::function<void()> onBegan;
};

struct Standard : Object, CCStandardTouchDelegate {
    Standard(std::string name_, Journal* journal_, int phases_ = kCCTouchSelectorAllBits)
        : name(std::move(name_)), journal(journal_), phases(phases_) {}
    void ccTouchesBegan(const TouchSet& t, UIEvent*) override { note(kCCTouchBegan, t); }
    void ccTouchesMoved(const TouchSet& t, UIEvent*) override { note(kCCTouchMoved, t); }
    void ccTouchesEnded(const TouchSet& t, UIEvent*) override { note(kCCTouchEnded, t); }
    void ccTouchesCancelled(const TouchSet& t, UIEvent*) override { note(kCCTouchCancelled, t); }
    int standardTouchPhases() const override { return phases; }
    void note(int phase, const TouchSet& touches) {
        // The added "s" marks a line from a standard delegate, so one named "s" appears as "ss".
        // All touches of a call share one line, as in "ss began 1 2".
        std::string line = name + "s " + phaseName(phase);
        for (const auto& touch : touches)
            line += " " + std::to_string(static_cast<int>(touch->locationInView().x));
        journal->push_back(line);
    }

    std::string name;
    Journal* journal;
    int phases;
};

class TouchDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Handlers left by earlier users of the singleton would otherwise write into the order a
        // test checks.
        CCTouchDispatcher::purgeSharedDispatcher();
        dispatcher = CCTouchDispatcher::sharedDispatcher();
        for (int i = 0; i < 3; ++i) {
            touches[i] = makeRef<UITouch>(nullptr, CGPointMake(static_cast<float>(i + 1), 0), 0.0);
        }
    }
    // The dispatcher would outlive the fixture, and its delegates point to the fixture's journal,
    // so it goes before the journal does.
    void TearDown() override { CCTouchDispatcher::purgeSharedDispatcher(); }

    // The returned reference is the test's own; the handler holds a second one, so dropping the
    // result does not end the delegate.
    Ref<Targeted> targeted(const std::string& name, int priority, bool swallows, bool claims = true) {
        auto delegate = makeRef<Targeted>(name, &journal, claims);
        dispatcher->addTargetedDelegate(delegate, priority, swallows);
        return delegate;
    }
    Ref<Standard> standard(const std::string& name, int priority) {
        auto delegate = makeRef<Standard>(name, &journal);
        dispatcher->addStandardDelegate(delegate, priority);
        return delegate;
    }
    // Runs all four phases of one touch, or of the given touches.
    void allPhases(const TouchSet& set) {
        // Sends began, moved and ended; tests that want a cancel send it themselves.
        dispatcher->touchesBegan(set, nullptr);
        dispatcher->touchesMoved(set, nullptr);
        dispatcher->touchesEnded(set, nullptr);
    }

    CCTouchDispatcher* dispatcher = nullptr;
    Ref<UITouch> touches[3];
    Journal journal;
};

} // namespace

TEST_F(TouchDispatcherTest, NothingHappensWithoutHandlersOrWhileDispatchingIsOff) {
    allPhases({touches[0]});
    EXPECT_TRUE(journal.empty());

    auto a = targeted("a", 0, false);
    auto s = standard("s", 0);
    dispatcher->setDispatchEvents(false);
    allPhases({touches[0]});
    dispatcher->touchesCancelled({touches[0]}, nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(a.get()->retainCount(), 2u); // the test and the handler
    dispatcher->setDispatchEvents(true);
    // Touches of that time are lost: a later move of the same finger was never claimed.
    dispatcher->touchesMoved({touches[0]}, nullptr);
    // The targeted delegate is missing because it claims touches only in began, and that came
    // while dispatching was off. Standard delegates need no claim and get the move.
    EXPECT_EQ(journal, Journal({"ss moved 1"}));
}

TEST_F(TouchDispatcherTest, SmallerPrioritiesFirstAndAmongEqualOnesTheLastAdded) {
    // No delegate claims the touch, so all of them are asked and the whole order shows. The two
    // lists are walked one after the other: the targeted "p5" comes before the standard "s0" ones
    // in spite of its larger priority.
    auto late = targeted("p5", 5, false, false);
    auto first = targeted("p0-first", 0, false, false);
    auto second = targeted("p0-second", 0, false, false);
    auto negative = targeted("n1", -1, false, false);
    auto sLate = standard("s5", 5);
    auto sFirst = standard("s0-first", 0);
    auto sSecond = standard("s0-second", 0);
    dispatcher->touchesBegan({touches[0]}, nullptr);
    EXPECT_EQ(journal, Journal({"n1 began 1", "p0-second began 1", "p0-first began 1", "p5 began 1",
                                "s0-seconds began 1", "s0-firsts began 1", "s5s began 1"}));
}

TEST_F(TouchDispatcherTest, ClaimantsThatDoNotSwallowShareTheTouchWithEveryone) {
    auto a = targeted("a", 0, false);
    auto b = targeted("b", 1, false);
    // This one declines in began, so it gets no later phase, while the two claimants and the
    // standard delegate do.
    auto c = targeted("c", 2, false, false);
    auto s = standard("s", 0);
    allPhases({touches[0]});
    dispatcher->touchesCancelled({touches[0]}, nullptr);
    EXPECT_EQ(journal, Journal({"a began 1", "b began 1", "c began 1", "ss began 1", "a moved 1", "b moved 1",
                                "ss moved 1", "a ended 1", "b ended 1", "ss ended 1",
                                // Ended touches are forgotten: a late cancel reaches the standard layer only.
                                "ss cancelled 1"}));
}

TEST_F(TouchDispatcherTest, SwallowedTouchesAreHiddenInEveryPhase) {
    // The swallower claims only the touch at x = 1.
    struct Picky : Targeted {
        using Targeted::Targeted;
        bool ccTouchBegan(UITouch* touch, UIEvent* event) override {
            // Called for its journal line only; its return value is dropped and the position
            // decides the claim.
            Targeted::ccTouchBegan(touch, event);
            return touch->locationInView().x == 1;
        }
    };
    auto picky = makeRef<Picky>("w", &journal);
    dispatcher->addTargetedDelegate(picky, 0, true);
    auto after = targeted("x", 1, false);
    auto s = standard("s", 0);

    TouchSet both{touches[0], touches[1]};
    // The first touch stops at "w", so "x" and the standard delegate see only the second. Each
    // touch finishes its walk through the targeted handlers before the next one starts, and the
    // standard pass comes last.
    dispatcher->touchesBegan(both, nullptr);
    dispatcher->touchesMoved(both, nullptr);
    dispatcher->touchesCancelled(both, nullptr);
    EXPECT_EQ(journal, Journal({"w began 1", "w began 2", "x began 2", "ss began 2", "w moved 1", "x moved 2",
                                "ss moved 2", "w cancelled 1", "x cancelled 2", "ss cancelled 2"}));

    // Every touch swallowed: no standard delegate is called at all.
    journal.clear();
    dispatcher->touchesBegan({touches[0]}, nullptr);
    dispatcher->touchesEnded({touches[0]}, nullptr);
    EXPECT_EQ(journal, Journal({"w began 1", "w ended 1"}));
}

TEST_F(TouchDispatcherTest, SwallowingStopsTheTargetedWalkEvenWithoutStandardHandlers) {
    auto w = targeted("w", 0, true);
    auto x = targeted("x", 1, false);
    // With no standard handlers there is no remaining set to deliver, yet a swallowed touch must
    // still not reach "x".
    allPhases({touches[0]});
    EXPECT_EQ(journal, Journal({"w began 1", "w moved 1", "w ended 1"}));
}

TEST_F(TouchDispatcherTest, ClaimsAreForgottenAtTheEndEvenWithoutAnEndedOperation) {
    auto quiet = makeRef<Targeted>("q", &journal, true, kCCTouchSelectorBeganBit);
    dispatcher->addTargetedDelegate(quiet, 0, false);
    const auto& handler = dispatcher->targetedHandlers().front();
    EXPECT_EQ(handler->enabledSelectors(), kCCTouchSelectorBeganBit);
    dispatcher->touchesBegan({touches[0]}, nullptr);
    EXPECT_EQ(handler->claimedCount(), 1u);
    dispatcher->touchesMoved({touches[0]}, nullptr);
    // The delegate does not answer the ended phase and is not called, but its claim must go all
    // the same. A claim left behind would match a later touch that is the same object.
    dispatcher->touchesEnded({touches[0]}, nullptr);
    EXPECT_EQ(handler->claimedCount(), 0u);
    EXPECT_EQ(journal, Journal({"q began 1"}));
}

TEST_F(TouchDispatcherTest, StandardHandlersGetOnlyThePhasesTheyAnswer) {
    auto endsOnly = makeRef<Standard>("e", &journal, kCCTouchSelectorEndedBit);
    dispatcher->addStandardDelegate(endsOnly, 0);
    // Both touches arrive in a single call, hence one line with 1 and 2; began and moved leave no
    // trace.
    allPhases({touches[0], touches[1]});
    EXPECT_EQ(journal, Journal({"es ended 1 2"}));
}

TEST_F(TouchDispatcherTest, HandlersRegisteredWhileAFingerIsDown) {
    auto s0 = standard("s", 0);
    dispatcher->touchesBegan({touches[0]}, nullptr);
    // Registered after began, this handler never got the chance to claim the finger. It hears
    // nothing more of it and, although set to swallow, hides nothing; the late standard delegate
    // joins at the next move.
    auto t = targeted("t", 0, true);
    auto late = standard("late", 1);
    dispatcher->touchesMoved({touches[0]}, nullptr);
    dispatcher->touchesEnded({touches[0]}, nullptr);
    EXPECT_EQ(journal, Journal({"ss began 1", "ss moved 1", "lates moved 1", "ss ended 1", "lates ended 1"}));
}

TEST_F(TouchDispatcherTest, DelegateMayBeTargetedAndStandardButNotTwiceInOneList) {
    struct Both : Targeted, CCStandardTouchDelegate {
        using Targeted::Targeted;
    };
    auto both = makeRef<Both>("b", &journal, false);
    {
        // The pool ends before the count is read, so references that were only waiting for release
        // do not add to it: one for the test and two for the handlers make 3.
        AutoreleasePool event;
        dispatcher->addTargetedDelegate(both, 0, false);
        dispatcher->addStandardDelegate(both, 0);
    }
    EXPECT_EQ(both->retainCount(), 3u); // the test and each handler
    EXPECT_EQ(dispatcher->targetedHandlers().size(), 1u);
    EXPECT_EQ(dispatcher->standardHandlers().size(), 1u);
    dispatcher->removeDelegate(both);
    EXPECT_TRUE(dispatcher->targetedHandlers().empty());
    EXPECT_TRUE(dispatcher->standardHandlers().empty());
    EXPECT_EQ(both->retainCount(), 1u);

    dispatcher->removeDelegate(both);    // not registered: ignored
    dispatcher->removeDelegate(nullptr); // ignored
    dispatcher->addTargetedDelegate(both, 0, false);
    // A different priority or swallow setting does not make it a new registration. EXPECT_DEATH
    // runs the call in a child process, so the handlers here stay as they were.
    EXPECT_DEATH(dispatcher->addTargetedDelegate(both, 3, true),
                 "Delegate already added to touch dispatcher.");
}

TEST_F(TouchDispatcherTest, RemovalDuringDispatchWaitsForTheEndOfTheStep) {
    auto a = targeted("a", 0, false);
    auto s = standard("s", 0);
    Targeted* rawA = a.get();
    // The raw pointer avoids a cycle: a counted reference kept in the delegate's own callback
    // would hold the delegate alive for good.
    a->onBegan = [this, rawA, &s] {
        dispatcher->removeDelegate(rawA);
        dispatcher->removeDelegate(s.get());
    };
    a = nullptr; // only the dispatcher holds it now
    // Each of the two touches triggers the callback, so both removals are asked for twice; the
    // repeat must do no harm.
    dispatcher->touchesBegan({touches[0], touches[1]}, nullptr);
    // Still asked for the second touch and the standard pass still runs, then both are gone.
    EXPECT_EQ(journal, Journal({"a began 1", "a began 2", "ss began 1 2"}));
    EXPECT_TRUE(dispatcher->targetedHandlers().empty());
    EXPECT_TRUE(dispatcher->standardHandlers().empty());
    EXPECT_FALSE(dispatcher->isLocked());
}

TEST_F(TouchDispatcherTest, QueuedRemovalsRunBeforeQueuedAdditionsAndRemoveAllLast) {
    auto trigger = targeted("t", 0, false, false);
    auto other = makeRef<Targeted>("o", &journal, false);
    auto readded = targeted("r", 1, false, false);

    // Removed and added again in one step: registered. Added then removed: also registered.
    trigger->onBegan = [&] {
        // Calls made here are queued, with removals done first. "r" is removed and then added
        // back; the removal of "o" finds nothing yet and its addition follows, giving 3 handlers.
        // In call order "o" would be gone and only 2 would remain.
        dispatcher->removeDelegate(readded);
        dispatcher->addTargetedDelegate(readded, 1, false);
        dispatcher->addTargetedDelegate(other, 2, false);
        dispatcher->removeDelegate(other);
        trigger->onBegan = nullptr;
    };
    dispatcher->touchesBegan({touches[0]}, nullptr);
    EXPECT_EQ(dispatcher->targetedHandlers().size(), 3u);

    // A remove-all asked in a step also removes what that step added.
    trigger->onBegan = [&] {
        dispatcher->addStandardDelegate(makeRef<Standard>("n", &journal), 0);
        // Although the addition is asked for first, the remove-all runs after it, so the new
        // standard handler does not survive the step.
        dispatcher->removeAllDelegates();
    };
    dispatcher->touchesBegan({touches[1]}, nullptr);
    EXPECT_TRUE(dispatcher->targetedHandlers().empty());
    EXPECT_TRUE(dispatcher->standardHandlers().empty());
}

TEST_F(TouchDispatcherTest, SetPriorityResortsBothLists) {
    auto a = targeted("a", 0, false, false);
    auto b = targeted("b", 1, false, false);
    auto c = targeted("c", 1, false, false);
    // Moving "a" from 0 to 2 puts it behind the two at priority 1, where "c", added after "b",
    // still comes first.
    dispatcher->setPriority(2, a);
    dispatcher->touchesBegan({touches[0]}, nullptr);
    EXPECT_EQ(journal, Journal({"c began 1", "b began 1", "a began 1"}));
    EXPECT_DEATH(dispatcher->setPriority(0, makeRef<Targeted>("x", &journal)), "Delegate not found!");
    EXPECT_DEATH(dispatcher->setPriority(0, nullptr), "Got nil touch delegate!");
}

TEST_F(TouchDispatcherTest, ProgrammingErrorsStop) {
    // The four phases are numbered 0 to 3, so 4 is the first index out of range.
    EXPECT_DEATH(dispatcher->touches({touches[0]}, nullptr, 4), "Invalid idx value");
    EXPECT_DEATH(dispatcher->addStandardDelegate(nullptr, 0), "Touch delegate may not be nil");
    // The fixture has already created the shared dispatcher, which makes this a second instance.
    EXPECT_DEATH(makeRef<CCTouchDispatcher>(), "Attempted to allocate a second instance of a singleton.");
}
