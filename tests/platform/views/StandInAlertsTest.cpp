// Alerts and action sheets: buttons by index, the delegate's events in the platform's order and
// never inside the call that caused them, a delegate that has gone skipped, the control lines
// that press them, and the journal's lines.
#include "foundation/objects/AutoreleasePool.h"
#include "platform/standins/Journal.h"
#include "platform/standins/OverlayCommands.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
// Serves as delegate for both alerts and sheets and writes their events in the same words, so the
// expected lists of both kinds can be compared directly. Button events carry their index, as in
// "clicked(2)".
class AlertRecordingDelegate : public Object, public UIAlertViewDelegate, public UIActionSheetDelegate {
  public:
    explicit AlertRecordingDelegate(std::vector<std::string>* events) : events_(events) {}
    void willPresentAlertView(UIAlertView*) override { events_->push_back("will-present"); }
    void didPresentAlertView(UIAlertView*) override { events_->push_back("did-present"); }
    void alertViewClickedButtonAtIndex(UIAlertView*, int i) override { add("clicked", i); }
    void alertViewWillDismissWithButtonIndex(UIAlertView*, int i) override { add("will-dismiss", i); }
    void alertViewDidDismissWithButtonIndex(UIAlertView*, int i) override { add("did-dismiss", i); }

    void willPresentActionSheet(UIActionSheet*) override { events_->push_back("will-present"); }
    void didPresentActionSheet(UIActionSheet*) override { events_->push_back("did-present"); }
    void actionSheetClickedButtonAtIndex(UIActionSheet*, int i) override { add("clicked", i); }
    void actionSheetCancel(UIActionSheet*) override { events_->push_back("cancel"); }
    void actionSheetWillDismissWithButtonIndex(UIActionSheet*, int i) override { add("will-dismiss", i); }
    void actionSheetDidDismissWithButtonIndex(UIActionSheet*, int i) override { add("did-dismiss", i); }

  private:
    void add(const char* event, int index) {
        events_->push_back(std::string(event) + "(" + std::to_string(index) + ")");
    }
    // Not owned: the list belongs to the fixture and must outlive the delegate.
    std::vector<std::string>* events_;
};

using Events = std::vector<std::string>;

// Pumps until a pump runs nothing. A single pump is not enough when an answer posts another, as
// that one waits for the next pump. It would not return if a callback kept posting.
void pumpAll() {
    while (MainQueue::pump() > 0) {
    }
}

std::vector<nlohmann::json> journalLines(const std::string& standIn) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(Journal::pathFor(standIn));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}
} // namespace

class StandInAlertsTest : public ::testing::Test {
  protected:
    AutoreleasePool pool;
    Events events;
    // Declared after events, so it is created with a valid pointer and destroyed before the list
    // it writes to.
    Ref<AlertRecordingDelegate> delegate = makeRef<AlertRecordingDelegate>(&events);
};

// Takes one alert from show to press and looks at the events before and after each pump, so that
// an event sent from inside show or the press would be seen.
TEST_F(StandInAlertsTest, AlertEventsComeInThePlatformsOrderAndNeverInsideTheCall) {
    TemporaryFolder folder("alerts");
    Journal::setFolder(folder.path());
    Ref<UIAlertView> alert =
        UIAlertView::alertWithTitle("Rate %@", "50% off, %d", delegate.get(), "No", {"Yes", "Later"});
    ASSERT_EQ(alert->numberOfButtons(), 3);
    // The cancel button comes first in an alert, so "No" is 0 and the others follow as 1 and 2.
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "No");
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "Later");

    alert->show();
    EXPECT_TRUE(events.empty()) << "nothing inside show";
    EXPECT_TRUE(UIAlertView::anyVisible());
    pumpAll();
    EXPECT_EQ(events, (Events{"will-present", "did-present"}));

    std::string reply;
    // The return value says that the line was meant for the overlays; whether the press worked is
    // in the reply.
    EXPECT_TRUE(OverlayCommands::run("alert press 2", &reply));
    EXPECT_EQ(reply, "ok");
    EXPECT_FALSE(UIAlertView::anyVisible()) << "off the screen at once";
    EXPECT_EQ(events.size(), 2u) << "nothing inside the press";
    pumpAll();
    EXPECT_EQ(events,
              (Events{"will-present", "did-present", "clicked(2)", "will-dismiss(2)", "did-dismiss(2)"}));

    // Texts stay as given; the journal has the show and the press.
    std::vector<nlohmann::json> lines = journalLines("alerts");
    // The press is journalled as "dismiss" with its index. Delivering the five events adds no
    // lines of their own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "show");
    EXPECT_EQ(lines[0]["title"], "Rate %@");
    EXPECT_EQ(lines[0]["message"], "50% off, %d");
    EXPECT_EQ(lines[0]["buttons"], nlohmann::json({"No", "Yes", "Later"}));
    EXPECT_EQ(lines[1]["call"], "dismiss");
    EXPECT_EQ(lines[1]["pressed"], 2);
}

// A press that comes before the shows' events were delivered still follows them.
TEST_F(StandInAlertsTest, APressBeforeTheFirstPumpStillComesAfterThePresentEvents) {
    Ref<UIAlertView> alert = UIAlertView::alertWithTitle("T", "M", delegate.get(), "OK");
    alert->show();
    // The press is accepted although no event has been delivered yet: the alert counts as shown
    // from the call to show.
    EXPECT_TRUE(alert->pressButtonAtIndex(0));
    pumpAll();
    EXPECT_EQ(events,
              (Events{"will-present", "did-present", "clicked(0)", "will-dismiss(0)", "did-dismiss(0)"}));
}

TEST_F(StandInAlertsTest, ButtonIndexesWithAndWithoutACancelButton) {
    struct Case {
        const char* cancel;
        std::vector<std::string> others;
        int cancelIndex;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"Cancel", {"Go"}, 0, {"Cancel", "Go"}},
        {"", {"Go", "Stay"}, -1, {"Go", "Stay"}},
        {"OK", {}, 0, {"OK"}},
    };
    // With a cancel button the other buttons start at 1; without one they start at 0 and the
    // cancel index is -1.
    for (const Case& c : cases) {
        Ref<UIAlertView> alert = UIAlertView::alertWithTitle("T", "M", nullptr, c.cancel, c.others);
        EXPECT_EQ(alert->cancelButtonIndex(), c.cancelIndex) << c.cancel;
        EXPECT_EQ(alert->buttonTitles(), c.titles) << c.cancel;
    }
    // The sheet puts its cancel button after the others.
    Ref<UIActionSheet> sheet =
        UIActionSheet::sheetWithTitle("Invite friends!", nullptr, "cancel", {"Facebook", "SMS"});
    EXPECT_EQ(sheet->buttonTitles(), (std::vector<std::string>{"Facebook", "SMS", "cancel"}));
    // With two other buttons the sheet's cancel index is 2, where an alert's would be 0.
    EXPECT_EQ(sheet->cancelButtonIndex(), 2);
}

TEST_F(StandInAlertsTest, ADelegateThatHasGoneHearsNothingAndBadPressesAreRefused) {
    Ref<UIAlertView> alert = UIAlertView::alertWithTitle("T", "M", delegate.get(), "OK");
    alert->show();
    // The alert has one button, so 0 is the sole valid index. Refused presses leave it on the
    // screen, which is why the press further down still succeeds.
    EXPECT_FALSE(alert->pressButtonAtIndex(1)) << "no button 1";
    EXPECT_FALSE(alert->pressButtonAtIndex(-1));
    std::string reply;
    // An index that is not a number is still an alert line, so run answers true and the reply
    // carries the complaint.
    EXPECT_TRUE(OverlayCommands::run("alert press x", &reply));
    EXPECT_NE(reply, "ok");
    // The fixture's reference is what keeps the delegate alive, and the alert must not hold it or
    // call it through a stale pointer. The present events queued by show are skipped as well as
    // those of the press.
    delegate = nullptr; // the delegate goes while its events wait
    EXPECT_TRUE(alert->pressButtonAtIndex(0));
    pumpAll();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(alert->pressButtonAtIndex(0)) << "no longer shown";
    // With no alert on the screen the line is still recognised, and the reply says why nothing was
    // pressed.
    EXPECT_TRUE(OverlayCommands::run("alert press 0", &reply));
    EXPECT_EQ(reply, "no alert is shown");
}

// The program's own dismissal skips clicked, as the platform does.
TEST_F(StandInAlertsTest, DismissalByTheProgramHasNoClick) {
    Ref<UIAlertView> alert = UIAlertView::alertWithTitle("T", "M", delegate.get(), "OK", {"More"});
    alert->show();
    // Index 1 is "More"; both dismiss events carry it although nobody pressed the button.
    alert->dismissWithClickedButtonIndex(1, true);
    pumpAll();
    EXPECT_EQ(events, (Events{"will-present", "did-present", "will-dismiss(1)", "did-dismiss(1)"}));
}

// Shows a fresh sheet for each control line. "sheet press 2" and "sheet cancel" both dismiss with
// the cancel button's index, 2, but the first reports "clicked(2)" and the second reports "cancel"
// in its place.
TEST_F(StandInAlertsTest, ActionSheetButtonsAndCancelThroughTheControlLines) {
    struct Case {
        const char* line;
        Events expected;
    };
    const Case cases[] = {
        {"sheet press 0", {"will-present", "did-present", "clicked(0)", "will-dismiss(0)", "did-dismiss(0)"}},
        {"sheet press 1", {"will-present", "did-present", "clicked(1)", "will-dismiss(1)", "did-dismiss(1)"}},
        {"sheet press 2", {"will-present", "did-present", "clicked(2)", "will-dismiss(2)", "did-dismiss(2)"}},
        {"sheet cancel", {"will-present", "did-present", "cancel", "will-dismiss(2)", "did-dismiss(2)"}},
    };
    for (const Case& c : cases) {
        // The fixture's list is shared by all the cases, so the events of the previous sheet are
        // removed first.
        events.clear();
        Ref<UIActionSheet> sheet =
            UIActionSheet::sheetWithTitle("Invite friends!", delegate.get(), "cancel", {"Facebook", "SMS"});
        sheet->showInView(nullptr);
        EXPECT_FALSE(UIAlertView::anyVisible()) << "a sheet is no alert";
        std::string reply;
        EXPECT_TRUE(OverlayCommands::run(c.line, &reply));
        EXPECT_EQ(reply, "ok") << c.line;
        pumpAll();
        EXPECT_EQ(events, c.expected) << c.line;
        // The sheet must be gone before the next case shows its own, because the control lines
        // name no particular sheet.
        EXPECT_EQ(UIActionSheet::topmostSheet(), nullptr);
    }
    std::string reply;
    EXPECT_TRUE(OverlayCommands::run("sheet cancel", &reply));
    EXPECT_EQ(reply, "no action sheet is shown");
    // False means the line was not taken at all, unlike a recognised line that could not be
    // carried out, which returns true with a reason.
    EXPECT_FALSE(OverlayCommands::run("app resign", &reply)) << "someone else's line";
}
