// The platform's drawn stand-ins over a running scene: an alert, the invite action sheet, the
// store sheet and a web view, one after the other. In a window each waits for a tap; headless
// (or after 2 s untouched) the next comes through the control lines a test would send, so a
// screenshot at any frame shows one of them. ORRERY_DEMO_SERVICE=alert|sheet|store|web shows only
// that one and leaves it up. Two more only on their own: "webpage", the more-games viewer's
// waiting view sliding in with its spinner (on a cellular connection to no web host, so it ends in
// the failure text), and "storeload", the store sheet loading over a view with its spinners and
// cover. Every delegate event is printed.
#include "DemoAssets.h"

#include "cvutils/board/InternalStore.h"
#include "cvutils/board/WebpageViewer.h"

#include "foundation/objects/WeakRef.h"

#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/net/Reachability.h"
#include "platform/standins/OverlayCommands.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Shows platform overlays over a simple painted scene and logs what they report. The layer is the
// delegate of the alert, the sheet, the store and the web view: entering the scene shows the first
// step, and the callback that ends one step starts the next. A timer in update sends a control
// command when a step has stood too long, and the overlay's answer comes back through the same
// callbacks. When a single step is named by the environment, both the timer and the chaining are
// off. This page is what the web step loads; its script and links are there to exercise the
// layer's navigation check.
const char* kMoreGamesPage =
    "<!DOCTYPE html><html><head><title>More games from the makers of Pellodrome</title>"
    "<script>window.location = 'http://elsewhere.test/';</script></head><body>"
    "<p>Run across the rooftops, ride the lifts and land perfectly. Our other games are just as "
    "quick to learn and hard to put down.</p>"
    "<p>Tap a game to see it in the store.</p>"
    "<ul><li><a href=\"appStore.php?id=12345\">Pellodrome: the endless run</a></li>"
    "<li><a href=\"appStore.php?id=67890\">Copper Ridge Rally</a></li>"
    "<li><a href=\"/smartphone-information\">About us</a></li></ul>"
    "</body></html>";

// Flushed line by line, so that the log keeps up with the screen even when the output goes to a
// pipe or a file.
void say(const std::string& text) {
    std::printf("orrery-demo: %s\n", text.c_str());
    std::fflush(stdout);
}

class ServiceGalleryLayer : public CCLayer,
                            public UIAlertViewDelegate,
                            public UIActionSheetDelegate,
                            public SKStoreProductViewControllerDelegate,
                            public UIWebViewDelegate {
  public:
    // Only paints the backdrop and sets up; no overlay appears until onEnter. An empty environment
    // variable counts the same as an unset one.
    ServiceGalleryLayer() {
        const char* only = std::getenv("ORRERY_DEMO_SERVICE");
        only_ = only ? only : "";
        CGSize size = CCDirector::sharedDirector()->winSize();
        const float k = size.width / 1024;
        // A sky and a few towers stand for the game underneath.
        addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                 CGPointMake(0, -1))
                     .get());
        // Left edge and height of each tower, in units of a window 1024 wide. On a window 512 wide
        // k is 0.5, so the second tower stands at 125, 75 wide and 190 high.
        const float towers[][2] = {{60, 260}, {250, 380}, {470, 300}, {690, 440}, {880, 340}};
        for (const auto& tower : towers) {
            Ref<CCLayerColor> block =
                CCLayerColor::layerWithColor(ccc4(70, 60, 110, 255), 150 * k, tower[1] * k);
            block->setPosition(CGPointMake(tower[0] * k, 0));
            addChild(block.get());
        }
        if (Ref<CCLabelTTF> title =
                CCLabelTTF::labelWithString("Platform stand-ins", DemoAssets::kTrueTypeFont, 34 * k)) {
            title->setColor(ccc3(30, 40, 80));
            title->setPosition(CGPointMake(size.width / 2, size.height - 50 * k));
            addChild(title.get());
        }
        // The same identifier that both store steps ask for, set before any step can run.
        SKStoreProductViewController::setStoreItems({"12345"});
        scheduleUpdate();
    }

    void onEnter() override {
        CCLayer::onEnter();
        // The count is zero only before the first step, so entering the scene again does not start
        // the show over.
        if (step_ == 0) showStep(only_.empty() ? "alert" : only_);
    }

    // Headless nobody taps: after a while the control line a test would send moves it on.
    void update(float dt) override {
        // A step shown on its own stays up: no command is ever sent for it.
        if (!only_.empty()) return;
        waited_ += dt;
        if (waited_ < 2.0f) return;
        // Starting the count again means that a step which did not move on gets its command once
        // more two seconds later.
        waited_ = 0;
        // The web step has no command, so the sequence ends there.
        const char* line = current_ == "alert"   ? "alert press 1"
                           : current_ == "sheet" ? "sheet press 0"
                           : current_ == "store" ? "store done"
                                                 : nullptr;
        if (line) {
            std::string reply;
            // The command may call back into this layer and change current_ before it returns;
            // line points to a literal, so it can still be printed afterwards.
            OverlayCommands::run(line, &reply);
            say(std::string("control \"") + line + "\": " + reply);
        }
    }

    void alertViewClickedButtonAtIndex(UIAlertView*, int index) override {
        say("alert clicked " + std::to_string(index));
    }
    // The sequence moves on at the dismissal, not at the click, so that the sheet does not come up
    // while the alert is still there.
    void alertViewDidDismissWithButtonIndex(UIAlertView*, int index) override {
        say("alert dismissed " + std::to_string(index));
        next("sheet");
    }
    void actionSheetClickedButtonAtIndex(UIActionSheet* sheet, int index) override {
        say("sheet clicked " + std::to_string(index) + " (" + sheet->buttonTitleAtIndex(index) + ")");
    }
    void actionSheetCancel(UIActionSheet*) override { say("sheet cancelled"); }
    // The index is ignored: whichever way the sheet was closed, the store comes next.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet*, int) override { next("store"); }
    void productViewControllerDidFinish(SKStoreProductViewController* store) override {
        say("store sheet done");
        // The completion may run after the layer is gone, so it holds the layer weakly and then
        // does nothing.
        WeakRef<ServiceGalleryLayer> self(this);
        store->dismissViewControllerAnimated(true, [self] {
            if (ServiceGalleryLayer* layer = self.get()) layer->next("web");
        });
    }
    // Returning false refuses the load. The address must contain "moregames", which stops the
    // page's own redirect, and must not contain ".php", which stops the store links: those resolve
    // under the page's address and would pass the first test alone.
    bool webViewShouldStartLoadWithRequest(UIWebView*, const std::string& address,
                                           UIWebViewNavigationType type) override {
        say("web view asks to open " + address + " (navigation " + std::to_string(int(type)) + ")");
        return address.find("moregames") != std::string::npos && address.find(".php") == std::string::npos;
    }
    void webViewDidFinishLoad(UIWebView* web) override { say("web view finished: " + web->page().title); }

  private:
    // Every callback that ends a step comes through here, so this one check keeps a step shown
    // alone from starting the others.
    void next(const std::string& step) {
        if (only_.empty()) showStep(step);
    }

    // The state is updated before anything is shown, so a callback that arrives during the showing
    // already finds the new step and a full two seconds of waiting.
    void showStep(const std::string& step) {
        ++step_;
        current_ = step;
        waited_ = 0;
        if (step == "alert") {
            // No Ref to the alert is kept here, and it gets this layer as its delegate; its
            // callbacks carry the sequence on.
            UIAlertView::alertWithTitle(
                "No internet",
                "It seems you don't have an internet connection. Please connect to the "
                "internet and try again!",
                this, "OK", {"Retry"})
                ->show();
        } else if (step == "sheet") {
            UIActionSheet::sheetWithTitle("Invite friends!", this, "cancel", {"Facebook", "SMS"})
                ->showInView(nullptr);
        } else if (step == "store") {
            // Kept in a member, because the sheet is presented only later, from the load callback.
            store_ = makeRef<SKStoreProductViewController>();
            store_->setDelegate(this);
            WeakRef<ServiceGalleryLayer> self(this);
            // If the load fails, the error is logged and nothing is presented. The layer is held
            // weakly here too, as the answer may come after it is gone.
            store_->loadProductWithItemIdentifier("12345", [self](bool loaded, const std::string& error) {
                say(loaded ? "store item loaded" : "store item failed: " + error);
                ServiceGalleryLayer* layer = self.get();
                if (loaded && layer)
                    UIWindow::keyWindow()->rootViewController()->presentViewController(layer->store_.get(),
                                                                                       true);
            });
        } else if (step == "web") {
            UIView* root = UIWindow::keyWindow()->rootViewController()->view();
            web_ = makeRef<UIWebView>(root->bounds());
            // Set before the load starts, so that the navigation check and the finish report cover
            // this very page.
            web_->setDelegate(this);
            root->addSubview(web_.get());
            // The address given with the data is the base for the page's relative links, and it
            // contains the word the navigation check looks for.
            web_->loadData(kMoreGamesPage, "text/html", "utf-8",
                           "http://web.test/mobile/moregames/?model=ipad");
        } else if (step == "webpage") {
            pello::WebpageViewer* viewer = pello::CVMoreGames::viewer();
            // Set before the viewer is set up and shown, so that it starts out on this connection.
            // The setting is static and is not put back afterwards.
            Reachability::setConnectionType(Reachability::Cellular);
            viewer->setup("Pellodrome", "", nullptr);
            viewer->show(UIWindow::keyWindow()->rootViewController());
        } else if (step == "storeload") {
            UIView* root = UIWindow::keyWindow()->rootViewController()->view();
            // Stands for the news board the store sheet opens from.
            behind_ = makeRef<UIDrawnView>(root->bounds());
            // The view joins the tree before the store is asked to open over it.
            root->addSubview(behind_.get());
            pello::InternalStore::showStore(behind_.get(), UIWindow::keyWindow()->rootViewController(),
                                            Value("12345"), "");
        } else {
            // A misspelt name ends up here; as the name is not empty, the timer stays off and only
            // the backdrop is seen.
            say("no stand-in named \"" + step + "\" (alert, sheet, store, web, webpage, storeload)");
        }
    }

    std::string only_;
    std::string current_;
    int step_ = 0;
    float waited_ = 0;
    // These keep the overlays alive beyond the step that made them, until the layer goes or the
    // step runs again.
    Ref<SKStoreProductViewController> store_;
    Ref<UIWebView> web_;
    Ref<UIDrawnView> behind_;
};
} // namespace

// The first overlay waits for the scene to be entered, so making the scene shows nothing yet.
Ref<CCScene> makeServiceGalleryScene() {
    auto scene = CCScene::node();
    scene->addChild(makeRef<ServiceGalleryLayer>().get());
    return scene;
}
