/*
 * Builds a modal panel that lists either achievements or leaderboards. The factory stores the kind
 * and the callback, then build() lays out backdrop, panel, title, player line and button, and
 * hands the remaining area to one of the two row methods. Those join the submitter's active list
 * (which rows exist, and their order) with the records read from the game service (what each row
 * shows). The rows are drawn once, from the records as they are at that moment. Closing goes
 * through the button to close(), which either runs the callback or detaches the view.
 */
#include "game/progression/achievements/LocalGameServiceView.h"

#include "foundation/Log.h"
#include "foundation/objects/Callable.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/GameCenterService.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/buttons/BlueGenericButton.h"
#include "game/ui/frames/FramedSprite.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pello {

namespace {
constexpr const char* kTitleFont = "cooperblackstd.ttf";
constexpr const char* kBodyFont = "BlairITC-Bold.otf";
constexpr const char* kNumberFont = "prometheanbe.ttf";
constexpr ccColor3B kCream = {255, 248, 231};
constexpr ccColor3B kGoldLight = {255, 233, 138};
constexpr ccColor3B kOrange = {243, 109, 0};
constexpr ccColor4B kSand = {232, 217, 184, 255};
constexpr ccColor4B kGrass = {108, 203, 74, 255};
constexpr ccColor4B kGold = {255, 184, 26, 255};

std::string localized(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}

// What the service holds for the signed-in player: percent per achievement, best per leaderboard.
struct ServiceRecords {
    // Both maps are keyed by the full identifier, the same string gkId() gives. A missing key
    // means that nothing is recorded, which the rows show differently from a stored value in the
    // leaderboard case.
    std::map<std::string, double> percents;
    std::map<std::string, int64_t> bests;
};

ServiceRecords serviceRecords() {
    ServiceRecords records;
    GameCenterService* service = GameCenterService::current();
    // The callback fills a local through a reference, so it has to run before this function
    // returns.
    service->loadAchievements([&records](int error, const std::vector<Ref<GKAchievement>>& loaded) {
        // An error leaves the percentages empty, and each achievement row then shows 0 %.
        if (error != 0) return;
        for (const Ref<GKAchievement>& each : loaded)
            records.percents[each->identifier()] = each->percentComplete();
    });
    // Best scores are read only from the local player's own table. With any other service the cast
    // gives null, the map stays empty and the leaderboard rows show the "no score" text.
    if (auto* local = dynamic_cast<GameCenterLocalPlayer*>(service)) {
        if (Dictionary* scores = local->scores())
            for (const auto& [category, value] : *scores)
                records.bests[category] = value.integerValue();
    }
    return records;
}

// The name a table gave, from "<bundle id>.<name>".
std::string nameOf(const std::string& identifier) {
    // An empty name yields the bare prefix. Searching backwards from position 0 can match only at
    // the start, so this is a "starts with" test: with the prefix "a.b.", "a.b.best" becomes
    // "best", while "x.a.b.best" is returned whole.
    std::string prefix = GKGameCenterSubmitter::processGameKitName("");
    return identifier.rfind(prefix, 0) == 0 ? identifier.substr(prefix.size()) : identifier;
}
} // namespace

Ref<LocalGameServiceView> LocalGameServiceView::viewWithKind(Kind kind, GKGameCenterSubmitter* submitter,
                                                             std::function<void()> done) {
    Ref<LocalGameServiceView> view = makeRef<LocalGameServiceView>();
    // build() chooses its title and rows by kind_, so the kind must be stored before that call.
    // The finished view has no parent yet; adding it to a scene is left to the caller.
    view->kind_ = kind;
    view->done_ = std::move(done);
    view->build(submitter);
    return view;
}

void LocalGameServiceView::addText(const std::string& text, const std::string& font, float size, CGPoint at,
                                   CGPoint anchor, ccColor3B colour, float width) {
    // A positive width asks for a box 2.6 times the font size in height, which is 39 for size 15,
    // so that longer text has room to wrap. The default width of 0 makes a plain label with no
    // box.
    Ref<CCLabelTTF> label =
        width > 0 ? Utils::labelTTFWithString(&text, CGSizeMake(width, size * 2.6f), 0, 0, font, size)
                  : CCLabelTTF::labelWithString(text, font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    addChild(label.get(), 3);
}

void LocalGameServiceView::build(GKGameCenterSubmitter* submitter) {
    float ds = deviceScale;
    CGSize window = Utils::winSize();
    setContentSize(window);
    // Draw order in this view: 0 is the dimming layer, 1 the panel, 2 the bars and bands, 3 the
    // text, pictures and bar fills, and 10 the menu.
    addChild(CCLayerColor::layerWithColor(ccc4(43, 29, 58, 170), window.width, window.height).get(), 0);

    // The panel takes a share of the window up to a fixed limit. At scale 1 in a 1024 x 768 window
    // the width is 880.64 (under 900) and the height is 660 (0.88 of 768 would be 675.84).
    CGSize panel =
        CGSizeMake(std::min(0.86f * window.width, 900 * ds), std::min(0.88f * window.height, 660 * ds));
    CGPoint centre = CGPointMake(window.width / 2, window.height / 2);
    if (Ref<FramedSprite> frame = FramedSpriteCache::framedSpriteWithNameShared("MessageBoxFrameDesc")) {
        // The frame answers with a size of its own, which replaces the requested one. The edges
        // below are computed from `panel`, so they must come after this.
        panel = frame->requestSize(panel, 2);
        frame->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        frame->setPosition(centre);
        addChild(frame.get(), 1);
    } else {
        Ref<CCLayerColor> plain =
            CCLayerColor::layerWithColor(ccc4(255, 248, 231, 255), panel.width, panel.height);
        // A colour layer is placed by its lower left corner, unlike the centred frame above, so
        // half the panel is taken off each coordinate.
        plain->setPosition(CGPointMake(centre.x - panel.width / 2, centre.y - panel.height / 2));
        addChild(plain.get(), 1);
    }
    float top = centre.y + panel.height / 2;
    float left = centre.x - panel.width / 2;
    bool achievements = kind_ == Kind::Achievements;
    addText(localized(achievements ? "gameService_achievementsTitle" : "gameService_leaderboardsTitle"),
            kTitleFont, 46 * ds, CGPointMake(centre.x, top - 62 * ds), CGPointMake(0.5f, 0.5f), kOrange);
    GameCenterService* service = GameCenterService::current();
    // The name the player knows, never the service's internal identifier.
    if (std::string alias = service->alias(); !alias.empty()) {
        playerLine_ = localized("gameService_player") + " " + alias;
        addText(playerLine_, kBodyFont, 20 * ds, CGPointMake(centre.x, top - 108 * ds),
                CGPointMake(0.5f, 0.5f), kCream);
    }

    menu_ = CCMenu::menuWithNothing();
    // With the menu's position and anchor at zero, the button can be placed in the view's own
    // coordinates.
    menu_->setPosition(CGPointZero);
    menu_->setAnchorPoint(CGPointZero);
    addChild(menu_.get(), 10);
    Ref<AbsorbMenuItem> absorb = AbsorbMenuItem::node();
    absorb->setDrawArea(false);
    menu_->addChild(absorb.get(), 1000);

    Ref<BlueGenericButton> button = BlueGenericButton::genericButtonWithText(
        localized("gameService_done"), kNumberFont, int(34 * ds), kCream);
    button->setupPosition(CGPointMake(centre.x, centre.y - panel.height / 2 + 30 * ds), CGPointMake(0.5f, 0),
                          this, menu_.get(), CGSizeMake(200 * ds, 76 * ds), 4);
    // The view owns the button through its menu, and the button owns this invocation. A strong
    // reference back to the view would close a cycle and keep all of them alive, so the callback
    // holds a weak one and checks it.
    WeakRef<LocalGameServiceView> self(this);
    button->setClickInvocation(
        Invocation::create(nullptr, "close", [self](Object*, const std::vector<Value>&) -> Value {
            if (LocalGameServiceView* view = self.get()) view->close();
            return Value();
        }));

    // `origin` is the top left corner of the row area, and rows are placed by subtracting from its
    // y. The margins are 50 on each side, 140 above for the title and player line, and 130 below
    // for the button: a panel of 880 x 660 at scale 1 leaves 780 x 390.
    CGPoint origin = CGPointMake(left + 50 * ds, top - 140 * ds);
    CGSize area = CGSizeMake(panel.width - 100 * ds, panel.height - 140 * ds - 130 * ds);
    if (achievements)
        addAchievementRows(submitter, origin, area);
    else
        addLeaderboardRows(submitter, origin, area);
}

void LocalGameServiceView::addAchievementRows(GKGameCenterSubmitter* submitter, CGPoint origin, CGSize area) {
    float ds = deviceScale;
    ServiceRecords records = serviceRecords();
    // The conditional produces a temporary vector, which the const reference keeps alive until the
    // method ends. A null submitter gives an empty list and so the "none" text.
    const auto& list = submitter ? submitter->activeAchievements() : std::vector<Ref<Achievement>>();
    if (list.empty()) {
        addText(localized("gameService_none"), kBodyFont, 24 * ds,
                CGPointMake(origin.x + area.width / 2, origin.y - 60 * ds), CGPointMake(0.5f, 0.5f), kCream);
        return;
    }
    // More than four entries are split into two columns, with the row count rounded up: 7 entries
    // give (7 + 2 - 1) / 2 = 4 rows, so 4 in the first column and 3 in the second.
    int columns = list.size() > 4 ? 2 : 1;
    int rows = int((list.size() + std::size_t(columns) - 1) / std::size_t(columns));
    // Rows shrink once they no longer fit at full height. In an area 390 high at scale 1, 4 rows
    // keep 96, while 6 rows get 65 each and their pictures 53 instead of 64.
    float rowHeight = std::min(96.0f * ds, area.height / float(std::max(rows, 1)));
    float columnWidth = area.width / float(columns);
    float pictureSize = std::min(64.0f * ds, rowHeight - 12 * ds);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Achievement* each = list[i].get();
        // Entries run down the first column before the second starts: with 4 rows, index 5 lands
        // in column 1, row 1.
        int column = int(i) / rows, row = int(i) % rows;
        float x = origin.x + float(column) * columnWidth;
        // y is the middle of the row, and everything in the row is offset from it.
        float y = origin.y - (float(row) + 0.5f) * rowHeight;
        auto found = records.percents.find(each->gkId());
        double percent = found == records.percents.end() ? 0.0 : found->second;
        bool done = percent >= 100.0;
        // Without a sprite frame the picture is left out, but the text keeps its indent, so the
        // rows stay aligned.
        if (CCSpriteFrame* frame =
                CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(each->imageName() + ".png")) {
            Ref<CCSprite> picture = CCSprite::spriteWithSpriteFrame(frame);
            // Pictures are scaled by height alone, so their proportions hold: one 128 high shown
            // at 64 gets 0.5. The lower limit of 1 prevents a division by zero for an empty
            // picture.
            float scale = pictureSize / std::max(picture->contentSize().height, 1.0f);
            picture->setScale(scale);
            picture->setAnchorPoint(CGPointMake(0, 0.5f));
            picture->setPosition(CGPointMake(x, y));
            // Unfinished achievements are dimmed to 110 of 255.
            if (!done) picture->setOpacity(110);
            addChild(picture.get(), 3);
        }
        float textX = x + pictureSize + 16 * ds;
        // The 40 covers the 16 between picture and text and leaves 24 free before the next column.
        float textWidth = columnWidth - pictureSize - 40 * ds;
        addText(each->text(), kBodyFont, 22 * ds, CGPointMake(textX, y + 22 * ds), CGPointMake(0, 0.5f),
                kCream);
        // What earns it, from the name's key with "_desc"; a table without one shows none.
        const std::string descriptionKey = each->data()->stringForKey("name") + "_desc";
        std::string description = localized(descriptionKey);
        // A lookup that hands back the key itself is taken as having no text, so the raw key is
        // not shown to the player.
        if (description == descriptionKey) description.clear();
        if (!description.empty())
            addText(description, kBodyFont, 15 * ds, CGPointMake(textX, y - 1 * ds), CGPointMake(0, 0.5f),
                    ccc3(232, 217, 184));
        // The bar of what the service has been told.
        float barWidth = textWidth - 70 * ds, barHeight = 12 * ds;
        Ref<CCLayerColor> bar = CCLayerColor::layerWithColor(kSand, barWidth, barHeight);
        bar->setPosition(CGPointMake(textX, y - 30 * ds));
        addChild(bar.get(), 2);
        // Clamping keeps the fill inside the bar whatever the service reports: 37.5 percent of a
        // bar 200 wide fills 75, and 130 percent fills 200.
        float filled = barWidth * float(std::clamp(percent, 0.0, 100.0) / 100.0);
        if (filled > 0) {
            Ref<CCLayerColor> fill = CCLayerColor::layerWithColor(done ? kGold : kGrass, filled, barHeight);
            fill->setPosition(CGPointMake(textX, y - 30 * ds));
            addChild(fill.get(), 3);
        }
        // Rounding down means an unfinished achievement cannot read as finished: 99.9 shows "99
        // %", in step with the `done` test.
        std::string value = std::to_string(int(std::floor(std::clamp(percent, 0.0, 100.0)))) + " %";
        addText(value, kNumberFont, 20 * ds, CGPointMake(textX + barWidth + 8 * ds, y - 24 * ds),
                CGPointMake(0, 0.5f), done ? kGoldLight : kCream);
        rowTexts_.push_back(each->text());
        // Pushed even when empty, so that index i here belongs to the achievement whose title and
        // value are at 2i and 2i + 1 in rowTexts_.
        descriptions_.push_back(description);
        rowTexts_.push_back(value);
    }
}

void LocalGameServiceView::addLeaderboardRows(GKGameCenterSubmitter* submitter, CGPoint origin, CGSize area) {
    float ds = deviceScale;
    ServiceRecords records = serviceRecords();
    const auto& list =
        submitter ? submitter->activeLeaderboardScores() : std::vector<Ref<GKPersistentScore>>();
    if (list.empty()) {
        addText(localized("gameService_none"), kBodyFont, 24 * ds,
                CGPointMake(origin.x + area.width / 2, origin.y - 60 * ds), CGPointMake(0.5f, 0.5f), kCream);
        return;
    }
    // The early return for an empty list also keeps this division from having a zero divisor. Five
    // boards in an area 390 high at scale 1 get 78 each; up to four keep the full 90.
    float rowHeight = std::min(90.0f * ds, area.height / float(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        GKPersistentScore* each = list[i].get();
        float y = origin.y - (float(i) + 0.5f) * rowHeight;
        // Even rows get a tinted band and odd rows a fully transparent one, which gives the
        // stripes. Each band is 8 lower than its row, leaving a gap between neighbours.
        Ref<CCLayerColor> band = CCLayerColor::layerWithColor(
            i % 2 ? ccc4(43, 29, 58, 0) : ccc4(43, 29, 58, 70), area.width, rowHeight - 8 * ds);
        // The band is placed by its lower left corner, so half its height is subtracted to centre
        // it on y: a row of 78 has a band of 70 that starts 35 below y.
        band->setPosition(CGPointMake(origin.x, y - (rowHeight - 8 * ds) / 2));
        addChild(band.get(), 2);
        std::string title = localized("leaderboard_" + nameOf(each->gkId()));
        addText(title, kBodyFont, 28 * ds, CGPointMake(origin.x + 24 * ds, y), CGPointMake(0, 0.5f), kCream);
        // Scores are looked up by the full identifier; only the title's key uses the shortened
        // name.
        auto found = records.bests.find(each->gkId());
        // No record gives a text of its own, so a board never played differs from one with a
        // stored 0.
        std::string value = found == records.bests.end()
                                ? localized("gameService_noScore")
                                : Utils::sharedUtils()->formattedNumberStringFromInt(int(found->second));
        addText(value, kNumberFont, 34 * ds, CGPointMake(origin.x + area.width - 24 * ds, y),
                CGPointMake(1, 0.5f), kGoldLight);
        rowTexts_.push_back(title);
        rowTexts_.push_back(value);
    }
}

void LocalGameServiceView::close() {
    // The callback is moved to a local because it may release this view, which would otherwise
    // destroy the function while it runs. It also makes the callback run at most once. When there
    // is a callback, taking the view off the screen is left to it; without one the view removes
    // itself.
    std::function<void()> done = std::move(done_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    done_ = nullptr;
    if (done)
        done();
    else
        removeFromParentAndCleanup(true);
}

} // namespace pello
