// The engine-drawn alert: shown over every screen until its button is pressed.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "game/shell/services/AlertView.h"
#include "game/shell/utils/OutsideUtils.h"
#include "orrery/menus/CCMenuItem.h"
#include "orrery/support/CCArray.h"
#include "support/LogCapture.h"

using namespace pello;

class AlertViewTest : public DirectorTest {
  protected:
    AlertView* shownAlert() const {
        CCNode* overlay = director->notificationNode();
        if (!overlay || !overlay->children()) return nullptr;
        for (Object* child : *overlay->children())
            if (auto* alert = dynamic_cast<AlertView*>(child)) return alert;
        return nullptr;
    }
    // Pixels of the frame brighter than the dimmed black of an empty scene.
    static int litPixels() {
        std::vector<uint8_t> rgb = Screenshot::readRGB(kWidth, kHeight);
        int lit = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            lit += int(rgb[i]) + rgb[i + 1] + rgb[i + 2] > 60 ? 1 : 0;
        return lit;
    }
    AutoreleasePool pool;
};

TEST_F(AlertViewTest, ErrorDialogIsDrawnOverTheSceneUntilItsButtonIsPressed) {
    {
        LogCapture log;
        Utils::showErrorDialog("The level could not be saved");
        EXPECT_TRUE(log.contains("nowhere to show")) << "no notification node yet";
    }
    director->setNotificationNode(CCScene::node());
    director->runWithScene(CCScene::node());
    Utils::showErrorDialog("The level could not be saved");
    AlertView* alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Error");
    EXPECT_EQ(alert->message(), "The level could not be saved");
    EXPECT_EQ(alert->buttonTitle(), "Ok");
    ASSERT_TRUE(alert->button());

    // The empty scene clears to black; the alert dims it and draws its panel and texts.
    director->drawScene();
    EXPECT_GT(litPixels(), 100) << "the panel is drawn";

    // Another screen comes: the alert stays over it.
    director->replaceScene(CCScene::node());
    director->drawScene();
    EXPECT_EQ(shownAlert(), alert);

    alert->button()->activate();
    pool.drain();
    EXPECT_EQ(shownAlert(), nullptr);
    director->drawScene();
    EXPECT_EQ(litPixels(), 0) << "gone from the picture";
}
