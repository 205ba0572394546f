// The overlay host's drawn views: the news board's frame, its four buttons and a message picture
// over a dimmed scene, laid out as the board lays them out for the device (--device) and the
// status bar's orientation (ORRERY_DEMO_ORIENTATION=1..4). ORRERY_DEMO_PRESSED=1 draws every
// button pressed. A tap on a button prints its name; Close takes the board away.
#include "DemoAssets.h"

#include "cvutils/board/BoardViews.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pello;

namespace {
// A stand-in message picture: stripes of two blues.
class StripedPicture : public UIDrawnView {
  public:
    using UIDrawnView::UIDrawnView;
    // Ignores both arguments, so the picture is the same 64 by 32 pixels whatever the view's size
    // or pressed state.
    Picture drawPicture(float, bool) override {
        Picture p;
        p.width = 64;
        p.height = 32;
        p.rgba.resize(std::size_t(p.width * p.height * 4));
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // Rows follow each other with four bytes to a pixel: x 3, y 2 starts at byte (2 *
                // 64 + 3) * 4 = 524.
                uint8_t* q = &p.rgba[std::size_t((y * p.width + x) * 4)];
                // Integer division groups x + y in runs of eight: sums 0 to 7 give the darker
                // blue, 8 to 15 the lighter. Pixels with equal sums lie on a diagonal, so the
                // stripes slant.
                const bool stripe = ((x + y) / 8) % 2 == 0;
                q[0] = stripe ? 40 : 90;
                q[1] = stripe ? 120 : 170;
                q[2] = stripe ? 200 : 235;
                q[3] = 255;
            }
        return p;
    }
};

void say(const std::string& text) {
    std::printf("orrery-demo: %s\n", text.c_str());
    std::fflush(stdout);
}

// Builds the whole view tree and returns its root, the dimming view, not yet attached to anything.
// The frame and the buttons live on through the tree once the local Refs here are gone.
Ref<UIDrawnView> buildBoard() {
    // Has to come before the orientation is read below, since the layout, the sizes and the button
    // places all follow from it. Text that is not a number becomes 0, which is laid out as
    // portrait.
    if (const char* o = std::getenv("ORRERY_DEMO_ORIENTATION"))
        UIWindow::setStatusBarOrientation(std::atoi(o));
    const int orientation = UIWindow::statusBarOrientation();
    const bool landscape = orientation == 3 || orientation == 4;
    const bool tablet = UIWindow::userInterfaceIdiom() != UIUserInterfaceIdiomPhone;
    const bool pressed = std::getenv("ORRERY_DEMO_PRESSED") != nullptr;
    const CGSize screen = UIWindow::keyWindow()->bounds().size;
    // The window's bounds are taken as landscape; portrait swaps them, so a 1024 by 768 window
    // gives a 768 by 1024 area.
    const CGSize size = landscape ? screen : CGSizeMake(screen.height, screen.width);
    Ref<UIDrawnView> dim = makeRef<UIDrawnView>(CGRect{{0, 0}, size});
    dim->setBackgroundColor(0, 0, 0, 0.2f);
    dim->setSwallowsTouches(true);
    const NewsFrameLayout layout =
        tablet ? (landscape ? NewsFrameLayout::TabletLandscape : NewsFrameLayout::TabletPortrait)
               : (landscape ? NewsFrameLayout::PhoneLandscape : NewsFrameLayout::PhonePortrait);
    // Must agree with the layout chosen above, since the button and picture rectangles are written
    // for these sizes.
    const CGSize content = tablet ? (landscape ? CGSizeMake(1024, 768) : CGSizeMake(768, 1024))
                                  : (landscape ? CGSizeMake(480, 320) : CGSizeMake(320, 480));
    // Centred in the area: a 480 by 320 board on a 568 by 320 window starts at x = (568 - 480) / 2
    // = 44.
    Ref<NewsFrameView> frame = makeRef<NewsFrameView>(layout, CGRectMake((size.width - content.width) / 2,
                                                                         (size.height - content.height) / 2,
                                                                         content.width, content.height));
    dim->addSubview(frame.get());
    struct Item {
        BoardButtonKind kind;
        const char* name;
        // The order matters: the bool landscape is the index, false for 0 and true for 1. The
        // rectangles are in the frame's coordinates, because the buttons become its subviews.
        CGRect tablet[2], phone[2]; // portrait, landscape
    };
    const Item items[] = {
        {BoardButtonKind::Close,
         "close",
         {{{616, 39}, {100, 100}}, {{916, 71}, {100, 100}}},
         {{{276, 5}, {50, 50}}, {{438, 3}, {50, 50}}}},
        {BoardButtonKind::Next,
         "next",
         {{{530, 821}, {114, 80}}, {{701, 611}, {114, 80}}},
         {{{233, 394}, {57, 40}}, {{333, 273}, {57, 40}}}},
        {BoardButtonKind::Back,
         "back",
         {{{131, 821}, {114, 80}}, {{227, 611}, {114, 80}}},
         {{{33, 394}, {57, 40}}, {{97, 273}, {57, 40}}}},
        {BoardButtonKind::GetIt,
         "get it",
         {{{255.5f, 821}, {268, 80}}, {{386, 611}, {268, 80}}},
         {{{95.5f, 394}, {134, 40}}, {{176, 273}, {134, 40}}}},
    };
    // The tree holds the buttons and the buttons hold their handlers, so a strong Ref in a handler
    // would close a cycle and keep the board alive after Close.
    WeakRef<UIDrawnView> weakDim(dim.get());
    for (const Item& item : items) {
        Ref<BoardButton> button =
            makeRef<BoardButton>(item.kind, tablet ? item.tablet[landscape] : item.phone[landscape]);
        button->setPressed(pressed);
        const std::string name = item.name;
        const bool close = item.kind == BoardButtonKind::Close;
        // Captures by value, because the items array is gone by the time a button is tapped. The
        // locked Ref keeps the board, and with it this handler, alive while the view is being
        // taken out of its parent.
        button->setTouchUpInside([name, close, weakDim] {
            say("board button " + name);
            if (close)
                if (Ref<UIDrawnView> view = weakDim.lock()) view->removeFromSuperview();
        });
        frame->addSubview(button.get());
    }
    // Leaves the lower button row free in each layout: on a landscape tablet the picture ends at
    // 162 + 430 = 592 and the row starts at 611.
    const CGRect image = tablet ? (landscape ? CGRectMake(85, 162, 860, 430) : CGRectMake(124, 127, 520, 666))
                                : (landscape ? CGRectMake(26, 49, 430, 215) : CGRectMake(30, 47, 260, 333));
    frame->addSubview(makeRef<StripedPicture>(image).get());
    return dim;
}
} // namespace

// The board hangs from the root view and not from the scene, so only the gradient and the title
// belong to what is returned.
Ref<CCScene> makeNewsBoardScene() {
    Ref<CCScene> scene = CCScene::node();
    const CGSize size = CCDirector::sharedDirector()->winSize();
    scene->addChild(
        CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255), CGPointMake(0, -1))
            .get());
    // The font follows the window's width: 34 at 1024, about 16 at 480. Without a label the scene
    // simply goes untitled.
    if (Ref<CCLabelTTF> title = CCLabelTTF::labelWithString("The game underneath", DemoAssets::kTrueTypeFont,
                                                            34 * size.width / 1024)) {
        title->setColor(ccc3(30, 40, 80));
        title->setPosition(CGPointMake(size.width / 2, size.height / 2));
        scene->addChild(title.get());
    }
    // Needs a key window with a root view controller. The returned Ref ends with this statement,
    // and from then on the view tree keeps the board.
    UIWindow::keyWindow()->rootViewController()->view()->addSubview(buildBoard().get());
    return scene;
}
