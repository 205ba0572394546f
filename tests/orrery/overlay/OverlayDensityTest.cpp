// The overlay on a double-density screen: each drawn stand-in (alert, action sheet, store sheet,
// web view, picker, composer, a drawn tree) fills the window in points and is laid out as on a
// single-density screen of the same points, at twice the pixels. The double-density picture,
// halved, matches the single-density one: text drawn at twice the size and halved differs at the
// edges of its letters, about 1 to 4 per channel over a whole picture; a panel drawn at half size
// in a corner differs by far more.
#include "foundation/objects/AutoreleasePool.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/invites/MessageComposer.h"
#include "platform/invites/PickerViewController.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIDrawnView.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// The largest double-density screen, in pixels: every device's window fits in its bottom left.
constexpr int kSurfaceWidth = 2048, kSurfaceHeight = 1536;

// A drawn view whose picture is a frame around a filled middle, drawn at the scale asked.
class FramedView : public UIDrawnView {
  public:
    using UIDrawnView::UIDrawnView;
    // Builds the picture at the requested scale instead of enlarging a fixed one, with opaque
    // pixels appended row by row. The pressed state is ignored.
    Picture drawPicture(float scale, bool) override {
        const int w = int(frame().size.width * scale), h = int(frame().size.height * scale);
        // The rim is 4 points wide: 4 pixels at scale 1 and 8 at scale 2, so halving the larger
        // picture gives the same rim.
        const int edge = int(4 * scale);
        Picture p{w, h, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With w = 100 and edge = 4, columns 0 to 3 and 96 to 99 belong to the rim.
                const bool rim = x < edge || y < edge || x >= w - edge || y >= h - edge;
                p.rgba.insert(p.rgba.end(), {uint8_t(rim ? 240 : 40), uint8_t(rim ? 200 : 90), 60, 255});
            }
        return p;
    }
};

// Nine rows in three titled sections, enough to bring headings, rows, check marks and the side
// index into one picture.
class ListPicker : public PickerViewController {
  public:
    ListPicker() {
        setTitle("Invite your friends");
        std::vector<PickerSection> sections;
        for (const char* title : {"A", "B", "C"}) {
            PickerSection section{title, {}};
            for (int row = 0; row < 3; ++row) {
                PickerRow look;
                look.name = std::string(title) + " friend " + std::to_string(row);
                look.status = "Invite to play now!";
                look.showsCheck = true;
                // One row in each section is checked, so both states of the mark are drawn.
                look.checked = row == 1;
                section.rows.push_back(look);
            }
            sections.push_back(section);
        }
        setSections(sections);
        // The index carries the same titles, in the same order, as the sections above.
        setSectionIndex({"A", "B", "C"});
    }
};

// What is shown, and how it is taken down again.
struct Shown {
    // Holds a reference to what was shown, so the object lives at least as long as this function
    // does.
    std::function<void()> hide;
};

// The key window is dereferenced unchecked, so there must be one whenever a case is shown or
// hidden.
UIViewController* root() {
    return UIWindow::keyWindow()->rootViewController();
}

// Shows and dismisses without animation, so that the pictures catch the controller in its final
// place. The returned function captures the controller to keep it alive, although the dismissal
// goes through the root.
Shown present(Ref<UIViewController> controller) {
    root()->presentViewController(controller.get(), false);
    return {[controller] { root()->dismissViewControllerAnimated(false); }};
}

struct OverlayCase {
    const char* name;
    // Creates the overlay when called, not when the table is built, because its size depends on
    // the window of the device under test.
    std::function<Shown()> show;
};

// The table is built on the first call and then shared by the tests of all devices, so no entry
// may hold a view or a size from an earlier device. The functions read the window each time they
// run.
const std::vector<OverlayCase>& overlayCases() {
    static const std::vector<OverlayCase> cases = {
        {"alert",
         [] {
             Ref<UIAlertView> alert = UIAlertView::alertWithTitle(
                 "No internet", "It seems you don't have an internet connection.", nullptr, "OK", {"Retry"});
             alert->show();
             return Shown{[alert] { alert->dismissWithClickedButtonIndex(0, false); }};
         }},
        {"action sheet",
         [] {
             Ref<UIActionSheet> sheet =
                 UIActionSheet::sheetWithTitle("Invite friends!", nullptr, "cancel", {"Facebook", "SMS"});
             sheet->showInView(nullptr);
             // Three titles were given, so 2 is the highest button index.
             return Shown{[sheet] { sheet->dismissWithClickedButtonIndex(2, false); }};
         }},
        {"store sheet",
         [] {
             SKStoreProductViewController::setStoreItems({"12345"});
             Ref<SKStoreProductViewController> store = makeRef<SKStoreProductViewController>();
             // Asks for the same identifier that was registered two lines above.
             store->loadProductWithItemIdentifier("12345", nullptr);
             return present(store);
         }},
        {"web view",
         [] {
             Ref<UIWebView> web = makeRef<UIWebView>(UIWindow::keyWindow()->bounds());
             root()->view()->addSubview(web.get());
             // The page is passed in as text with no images or scripts, so its picture depends on
             // nothing that would have to be loaded.
             web->loadHTMLString("<title>More games</title><p>Run across the rooftops and land perfectly.</p>"
                                 "<a href=\"appStore.php?id=12345\">Get it</a>",
                                 "http://web.test/mobile/moregames/");
             return Shown{[web] { web->removeFromSuperview(); }};
         }},
        {"picker", [] { return present(makeRef<ListPicker>()); }},
        {"composer",
         [] {
             Ref<MFMessageComposeViewController> composer = makeRef<MFMessageComposeViewController>();
             composer->setRecipients({"5550101000", "5550101001"});
             composer->setBody("I'm running across the rooftops. Come and beat my distance!");
             return present(composer);
         }},
        {"drawn tree",
         [] {
             // Read here, at the moment of showing, so that the cover fits the current device's
             // window.
             const CGRect window = UIWindow::keyWindow()->bounds();
             Ref<UIDrawnView> cover = makeRef<UIDrawnView>(window);
             // At 0.85 some of the clear colour still shows through, which brings blending into
             // the comparison as well as solid colours.
             cover->setBackgroundColor(0.2f, 0.2f, 0.3f, 0.85f);
             cover->setSwallowsTouches(true);
             // The margins are 0.1 of the width and 0.15 of the height on each side (0.1 + 0.8 +
             // 0.1 and 0.15 + 0.7 + 0.15), so the board is centred and the cover shows around it.
             Ref<FramedView> board =
                 makeRef<FramedView>(CGRectMake(window.size.width * 0.1f, window.size.height * 0.15f,
                                                window.size.width * 0.8f, window.size.height * 0.7f));
             cover->addSubview(board.get());
             root()->view()->addSubview(cover.get());
             // Taking the cover out takes the board with it, since the board is its subview.
             return Shown{[cover] { cover->removeFromSuperview(); }};
         }},
    };
    return cases;
}
} // namespace

// The parameter is the name of a device profile. Each device gets a new surface, view and
// director, and the overlays are then shown one after another on them.
class OverlayDensityTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::string error;
        surface_ = GLSurface::createHeadless(kSurfaceWidth, kSurfaceHeight, &error);
        // A skip or a failed assertion leaves SetUp early, but TearDown still runs, so it has to
        // cope with a surface or a view that was never made.
        if (!surface_) GTEST_SKIP() << "no headless GL context: " << error;
        EAGLView::setMainSurface(surface_.get());
        std::optional<DeviceProfile> profile = Device::profileNamed(GetParam());
        ASSERT_TRUE(profile);
        profile_ = *profile;
        // The test compares scales 1 and 2, so a profile of a single-density device would be out
        // of place in the list below.
        ASSERT_GT(profile_.scale, 1.9f);
        points_ = profile_.landscapeSizeInPoints();
        // The device is made current before the view is created and handed to the director, so
        // that neither starts out with another device's scale.
        Device::setCurrent(profile_);
        // 32-bit colour, so that drawn colours read back exactly.
        view_ = EAGLView::create(surface_.get(), CGRectMake(0, 0, points_.width, points_.height),
                                 kEAGLColorFormatRGBA8);
        CCDirector::sharedDirector()->setOpenGLView(view_.get());
    }
    // Goes from user to used: the shared overlay host and director first, then the view. The main
    // surface pointer is cleared before the surface is destroyed, so it never refers to a dead
    // one.
    void TearDown() override {
        OverlayHost::purgeShared();
        CCDirector::purgeSharedDirector();
        view_ = nullptr;
        EAGLView::setMainSurface(nullptr);
        surface_.reset();
    }

    // The window's picture with the device's points at `scale` pixels a point, RGB, top row first.
    std::vector<uint8_t> picture(float scale) {
        // Changes a copy, so profile_ keeps the device's own scale. The changed profile stays
        // current after the call, until the next call or SetUp replaces it.
        DeviceProfile profile = profile_;
        profile.scale = scale;
        Device::setCurrent(profile);
        auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        director->setContentScaleFactor(scale);
        // Set again after the scale, so that the projection is worked out for the new pixel size
        // and not the one of the previous picture.
        director->setProjection(kCCDirectorProjection2D);
        // Twice: the answers the stand-ins post land in the first frame.
        for (int frame = 0; frame < 2; ++frame) {
            // One pool for each frame, so that objects autoreleased in a frame are released before
            // the next begins.
            AutoreleasePool event;
            MainQueue::pump();
            OverlayHost::shared()->advanceFrame();
            // An opaque colour that the test recognises as background. It replaces the first
            // frame's picture, so translucent parts are not blended twice.
            glClearColor(0.3f, 0.5f, 0.7f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // The overlay is drawn with these arrays and texturing switched on. They are switched
            // off again afterwards, so that each frame starts from the same state.
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glEnable(GL_TEXTURE_2D);
            OverlayHost::shared()->visit();
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
        }
        // Reads just the device's part of the larger surface: a window of 480 by 320 points would
        // give 480 by 320 pixels at scale 1 and 960 by 640 at scale 2.
        return Screenshot::readRGB(int(points_.width * scale), int(points_.height * scale));
    }

    std::unique_ptr<GLSurface> surface_;
    Ref<EAGLView> view_;
    DeviceProfile profile_;
    // The window size in points. It is the same for both pictures, which makes them comparable
    // pixel for pixel after halving.
    CGSize points_{};
};

TEST_P(OverlayDensityTest, EachOverlayHalvedMatchesTheSingleDensityPicture) {
    const int width = int(points_.width), height = int(points_.height);
    for (const OverlayCase& overlay : overlayCases()) {
        SCOPED_TRACE(overlay.name);
        Shown shown = overlay.show();
        // Both pictures come from the same shown overlay, so the second also requires it to follow
        // a change of scale while it is up.
        const std::vector<uint8_t> single = picture(1);
        const std::vector<uint8_t> twice = picture(2);
        EXPECT_TRUE(OverlayHost::shared()->isShowingAnything());
        shown.hide();
        // Hiding may leave posted work behind, so the queue is run before the host brings itself
        // up to date with what is still shown.
        MainQueue::pump();
        OverlayHost::shared()->synchronise();
        // An overlay left up would appear in the pictures of the following cases, so the test ends
        // here instead of going on.
        ASSERT_FALSE(OverlayHost::shared()->isShowingAnything()) << "taken down before the next";
        // Three bytes a pixel, and four times as many pixels at double density. These have to be
        // assertions, because the loops below index both pictures without a bounds check.
        ASSERT_EQ(single.size(), std::size_t(width) * std::size_t(height) * 3);
        ASSERT_EQ(twice.size(), single.size() * 4);
        // Each pixel of the halved picture is the mean of four; a picture that shows nothing of the
        // overlay would be the clear colour alone.
        long difference = 0, overlayPixels = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Reads channel c of one pixel of the large picture, whose rows are 2 * width
                    // pixels long.
                    auto at = [&](int px, int py) {
                        return int(twice[(std::size_t(py) * std::size_t(2 * width) + std::size_t(px)) * 3 +
                                         std::size_t(c)]);
                    };
                    // Adding 2 before dividing by 4 rounds to the nearest value: 10, 11, 11 and 11
                    // sum to 43, which gives 45 / 4 = 11, where plain division would give 10.
                    const int halved = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                        at(2 * x + 1, 2 * y + 1) + 2) /
                                       4;
                    const int own =
                        single[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(c)];
                    difference += std::abs(halved - own);
                    // The clear colour in bytes: 0.3, 0.5 and 0.7 of 255 are 76.5, 127.5 and
                    // 178.5, rounded up.
                    const int clear = c == 0 ? 77 : c == 1 ? 128 : 179;
                    // Counts channels, not whole pixels. Differences of up to 8 still pass as
                    // background, so small rounding cannot be mistaken for an overlay.
                    overlayPixels += std::abs(own - clear) > 8 ? 1 : 0;
                }
        // Two blank pictures would match perfectly, so at least a twentieth of the channels has to
        // differ from the background before the match means anything.
        EXPECT_GT(double(overlayPixels) / (3.0 * width * height), 0.05) << "the overlay is in the picture";
        // The sum is divided by the number of channels, so the limit is the same for small and
        // large windows.
        EXPECT_LT(double(difference) / (3.0 * width * height), 4.0) << "the mean difference, per channel";
    }
}

INSTANTIATE_TEST_SUITE_P(DoubleDensityDevices, OverlayDensityTest,
                         ::testing::Values("phone-retina", "phone-tall", "tablet-retina"),
                         [](const ::testing::TestParamInfo<const char*>& device) {
                             // Test names may hold letters, digits and underscores but no hyphens,
                             // so "phone-tall" becomes "phone_tall".
                             std::string name = device.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
