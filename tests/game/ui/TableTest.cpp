/*
 * Exercises the scrolling table of cells: its range, snapping, springs, fall-off after a flick and
 * touch handling. Most tests build a vertical table of ten cells, 100 points each with four in
 * view, so offsets from 0 to 600 are in range and one more cell at either end belongs to the
 * spring. They set an offset, start a motion and step the table in sixtieths of a second until it
 * rests. The touch tests need the table in the scene and drive it through touch calls in screen
 * points.
 */
#include "UITestSupport.h"

#include "game/shell/utils/DeviceUtils.h"
#include "game/ui/lists/ScrollListMenu.h"
#include "game/ui/table/CCTable.h"
#include "orrery/support/ccSelector.h"

#include <cmath>

namespace {

// Answers yes to each optional cell call and records what it receives. The ratio starts at 99, a
// value no test expects, so a cell that never got an update cannot pass for a centred one.
class Cell : public CCMenuItem, public TableCellProtocol {
  public:
    Cell() : CCMenuItem(nullptr, SEL_MenuHandler()) { setContentSize(CGSizeMake(100, 100)); }
    bool answersLoadData() const override { return true; }
    bool answersUnloadData() const override { return true; }
    bool answersUpdateDistanceRatio() const override { return true; }
    void loadData() override { loaded = true; }
    void unloadData() override { loaded = false; }
    void updateDistanceRatio(float value) override { ratio = value; }
    // Replaces the menu item's own activation by a count, since the cell is built without a
    // handler.
    void activate() override { ++activations; }
    bool loaded = false;
    float ratio = 99;
    int activations = 0;
};

class TableTest : public UITest {
  protected:
    // A vertical table of n = 4 cells of 100 in view, centred at (160, 240).
    Ref<CCTable> makeTable(int cellCount, float visible = 4) {
        Ref<CCTable> table =
            CCTable::tableWithCells(CGPointMake(160, 240), visible, CGSizeMake(100, 100), 1, 0, 1);
        for (int i = 0; i < cellCount; ++i) {
            auto cell = makeRef<Cell>();
            table->addCellItem(cell);
            // Cells of each new table are appended here. A test that builds a second table clears
            // the vector first, or its indexes would still point at the old table's cells.
            this->cells.push_back(cell);
        }
        return table;
    }
    // Steps the table's motion for at least the time given.
    void runMotion(CCTable* table, float seconds) {
        // One step more than needed, so that rounding of the summed sixtieths cannot leave a
        // motion just short of its end: 0.3 s takes 18 steps and runs 19.
        int steps = int(std::ceil(seconds * 60)) + 1;
        for (int i = 0; i < steps; ++i)
            table->update(1.0f / 60);
    }
    static float worldY(CCTable* table, CCNode* cell) {
        return table->convertToWorldSpace(cell->position()).y;
    }
    std::vector<Ref<Cell>> cells;
};

TEST_F(TableTest, ScrollRangeSpringZonesAndVisibleWindow) {
    Ref<CCTable> table = makeTable(10);
    EXPECT_TRUE(table->setViewPositionByDistance(-150));
    // One cell of spring is allowed beyond each end, so -150 is held at -100 and 750 at 600 + 100
    // = 700.
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), -100);
    EXPECT_TRUE(table->setViewPositionByDistance(750));
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 700);
    EXPECT_TRUE(table->springNeeded());
    EXPECT_FALSE(table->setViewPositionByDistance(150));
    // An offset of 150 shows the stretch from 150 to 550. Cell 1 covers 100 to 200 and cell 5
    // covers 500 to 600, so both are partly in view and count as visible.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(cells[std::size_t(i)]->visible(), i >= 1 && i <= 5) << i;
    // The middle of the view is 150 + 200 = 350, which is the centre of cell 3, so its distance
    // ratio is 0.
    EXPECT_FLOAT_EQ(cells[3]->ratio, 0);
    EXPECT_TRUE(cells[3]->loaded);
    EXPECT_FALSE(cells[8]->loaded);
    // Cell 3 is centred in the view: its slot centre is at the table's centre.
    EXPECT_FLOAT_EQ(worldY(table, cells[3]), 240);
}

TEST_F(TableTest, DisabledCellsTakeNoSlot) {
    Ref<CCTable> table = makeTable(10);
    cells[2]->setIsEnabled(false);
    table->setViewPositionByDistance(0);
    EXPECT_FALSE(cells[2]->visible());
    // Cell 3 moves up into the slot right below cell 1, so the disabled cell leaves no gap.
    EXPECT_FLOAT_EQ(cells[3]->position().y, cells[1]->position().y - 100);
    EXPECT_TRUE(cells[4]->visible());
    EXPECT_EQ(table->getNumElementsExcludingHidden(), 9u);
    // Snapping to it enables it and moves to its slot.
    table->snapToCellItem(cells[2]);
    EXPECT_TRUE(cells[2]->isEnabled());
    // Once enabled again, cell 2 has its own slot, which starts at 2 * 100 = 200.
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 200);
}

TEST_F(TableTest, IndicatorsForShortListsAndOnTheSpring) {
    Ref<CCTable> three = makeTable(3, 4.5f);
    // Three cells fit into a view of 4.5, so there is nothing to scroll: progress counts as
    // complete, and bar and buttons stay hidden.
    EXPECT_FLOAT_EQ(three->currentScrollProgress(), 1);
    EXPECT_FALSE(three->shouldShowScrollBar());
    EXPECT_FALSE(three->shouldShowNextButton());
    EXPECT_FALSE(three->shouldShowPreviousButton());
    cells.clear();
    Ref<CCTable> one = makeTable(1, 4.5f);
    EXPECT_FLOAT_EQ(one->currentScrollProgress(), 0.5f);
    cells.clear();
    Ref<CCTable> ten = makeTable(10);
    ten->setViewPositionByDistance(-40);
    // 40 points into a spring of 100 are 0.4. The handle starts from 4 of 10 cells in view, also
    // 0.4, and shrinks on the spring to 0.256.
    EXPECT_FLOAT_EQ(ten->springPenetration(), 0.4f);
    EXPECT_NEAR(ten->currentScrollHandleRecommendedSize(), 0.4f * 0.64f, 1e-5);
    EXPECT_TRUE(ten->shouldShowNextButton());
    EXPECT_FALSE(ten->shouldShowPreviousButton());
}

TEST_F(TableTest, ReleasesSnapToTheNearestCellHalvesGoingDown) {
    struct Case {
        float at, to;
    };
    // 350 lies exactly between two cells and goes to the lower one, while a single point more goes
    // up to 400.
    for (const Case& c : {Case{350, 300}, Case{351, 400}, Case{20, 0}}) {
        cells.clear();
        Ref<CCTable> table = makeTable(10);
        table->setViewPositionByDistance(c.at);
        ASSERT_TRUE(table->snapStart()) << c.at;
        EXPECT_FLOAT_EQ(table->movementEndDistance(), c.to);
        runMotion(table, 0.3f);
        EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), c.to);
        EXPECT_EQ(table->movementType(), CELLS_MOVEMENT_TYPE_NONE);
    }
    EXPECT_EQ(CCTable::nearestCell(2.5f), 2);
    // Halves go towards the lower number, not towards zero, so -0.5 gives -1.
    EXPECT_EQ(CCTable::nearestCell(-0.5f), -1);
}

TEST_F(TableTest, SpringBackFromBeyondEitherEnd) {
    for (float at : {-50.0f, 650.0f}) {
        cells.clear();
        Ref<CCTable> table = makeTable(10);
        table->setViewPositionByDistance(at);
        ASSERT_TRUE(table->springStart());
        EXPECT_FLOAT_EQ(table->movementTotalTime(), 0.5f);
        for (int i = 0; i < 15; ++i)
            table->update(1.0f / 60);
        // After 15 steps, 0.25 s of the 0.5 s, the spring must still be running. The 17 steps that
        // follow bring it to about 0.53 s, past its end.
        EXPECT_NE(table->movementType(), CELLS_MOVEMENT_TYPE_NONE);
        runMotion(table, 0.26f);
        EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), at < 0 ? 0 : 600);
    }
}

TEST_F(TableTest, GranularitySnapsToPages) {
    Ref<CCTable> table = makeTable(10);
    table->setSnapGranularity(3);
    struct Case {
        float at;
        bool moves;
        float to;
    };
    // Pages of three cells start at 0, 300 and 600. 420 is 1.4 pages and goes back to 300, 500 is
    // about 1.67 pages and goes on to 600, and at 600 no motion is needed.
    for (const Case& c : {Case{420, true, 300}, Case{500, true, 600}, Case{600, false, 600}}) {
        // The motion started by the previous case is still under way and has to be stopped before
        // the next offset is set.
        table->stopMovement();
        table->setViewPositionByDistance(c.at);
        EXPECT_EQ(table->snapStart(), c.moves) << c.at;
        if (c.moves) {
            EXPECT_FLOAT_EQ(table->movementEndDistance(), c.to);
        }
    }
    // The last page starts at 9 cells.
    table->stopMovement();
    table->offsetCells(30);
    // With pages the limit is the start of the last page, 9 * 100 = 900, beyond the 600 at which
    // this table ends without them.
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 900);
}

TEST_F(TableTest, FallOffDistanceAndTime) {
    Ref<CCTable> table = makeTable(10);
    table->setSnapEnabled(false);
    table->setViewPositionByDistance(200);
    // A finger step of 30 points down the column: -0.3 cells.
    ASSERT_TRUE(table->dragFallOffStart(CGPointMake(0, 30)));
    // The flick carries the table 170 points from 200, in 0.425 s, which is 400 points a second on
    // average. With snapping off the end need not lie on a cell.
    EXPECT_FLOAT_EQ(table->movementEndDistance(), 370);
    EXPECT_FLOAT_EQ(table->movementTotalTime(), 0.425f);
    // A flick that would end in the cell it started in starts nothing with snapping on.
    table->stopMovement();
    table->setSnapEnabled(true);
    table->setViewPositionByDistance(200);
    // A step of 5 points is only 0.05 cells, too weak to leave the cell at 200, so the call
    // reports that no motion began.
    EXPECT_FALSE(table->dragFallOffStart(CGPointMake(0, 5)));
    // A fall-off into the end stops there and springs back.
    table->stopMovement();
    table->setSnapEnabled(false);
    // Only 10 points remain to the end at 600, so the flick is sure to reach it. The first run
    // must find the spring active, and the second lets it settle at 600.
    table->setViewPositionByDistance(590);
    table->setMaxGridFallOff(5);
    ASSERT_TRUE(table->dragFallOffStart(CGPointMake(0, 100)));
    runMotion(table, 0.5f);
    EXPECT_EQ(table->movementType(), CELLS_MOVEMENT_TYPE_SPRING);
    runMotion(table, 0.6f);
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 600);
}

TEST_F(TableTest, CancelDistanceDependsOnTheDevice) {
    // The distance is in pixels of the device, so it doubles with the scale. Both kinds of device
    // are covered by picking the expected value at run time.
    deviceScale = 1;
    EXPECT_FLOAT_EQ(CCTable::cancelDistance(), Utils::isIPad() ? 30 : 20);
    deviceScale = 2;
    EXPECT_FLOAT_EQ(CCTable::cancelDistance(), Utils::isIPad() ? 60 : 40);
}

class TouchTableTest : public TableTest {
  protected:
    // The table joins the scene and one frame passes before a test sends its first touch.
    void SetUp() override {
        TableTest::SetUp();
        table = makeTable(10);
        scene_->addChild(table);
        frame();
    }
    Ref<CCTable> table;
};

TEST_F(TouchTableTest, ATapActivatesTheCellAndADragDoesNot) {
    float y = worldY(table, cells[1]);
    Ref<UITouch> tap = touchAt(160, y);
    ASSERT_TRUE(table->ccTouchBegan(tap, nullptr));
    // One point less than the cancel distance still counts as a tap, so the release activates the
    // cell.
    moveTouch(tap, 160, y + CCTable::cancelDistance() - 1);
    table->ccTouchMoved(tap, nullptr);
    moveTouch(tap, 160, y + CCTable::cancelDistance() - 1, UITouchPhase::Ended);
    table->ccTouchEnded(tap, nullptr);
    EXPECT_EQ(cells[1]->activations, 1);

    frames(30);
    // The tap may leave a motion or a shifted offset behind. Both are reset, and the cell's place
    // is measured again for the second touch.
    table->stopMovement();
    table->setViewPositionByDistance(0);
    y = worldY(table, cells[1]);
    Ref<UITouch> drag = touchAt(160, y);
    ASSERT_TRUE(table->ccTouchBegan(drag, nullptr));
    moveTouch(drag, 160, y + CCTable::cancelDistance() + 1);
    table->ccTouchMoved(drag, nullptr);
    EXPECT_FALSE(table->validTap());
    // The drag moves the table by the full way of the finger. The distance spent on telling a drag
    // from a tap is not taken off.
    EXPECT_NEAR(table->currentViewOffsetDistance(), CCTable::cancelDistance() + 1, 1e-3);
    table->ccTouchEnded(drag, nullptr);
    EXPECT_EQ(cells[1]->activations, 1);
}

TEST_F(TouchTableTest, TouchesOutsideThePickRectAreRefusedAndASecondFingerTakesOver) {
    Ref<UITouch> outside = touchAt(10, 10);
    EXPECT_FALSE(table->ccTouchBegan(outside, nullptr));
    Ref<UITouch> first = touchAt(160, 240);
    Ref<UITouch> second = touchAt(170, 260);
    ASSERT_TRUE(table->ccTouchBegan(first, nullptr));
    ASSERT_TRUE(table->ccTouchBegan(second, nullptr));
    EXPECT_EQ(table->numCurrentTouches(), 2u);
    // While the first finger leads, moves of the second are tracked but do not scroll, so the
    // offset remains 0.
    moveTouch(second, 170, 300);
    table->ccTouchMoved(second, nullptr);
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 0);
    moveTouch(first, 160, 280);
    table->ccTouchMoved(first, nullptr);
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 40);
    table->ccTouchEnded(first, nullptr);
    // The second finger continues from where it is, without a jump.
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 40);
    moveTouch(second, 170, 310);
    table->ccTouchMoved(second, nullptr);
    // The second finger stood at 300 when it took over, so going to 310 adds 10 to the 40. Its
    // earlier way from 260 to 300 is not made up for.
    EXPECT_FLOAT_EQ(table->currentViewOffsetDistance(), 50);
    table->ccTouchEnded(second, nullptr);
    EXPECT_EQ(table->tableState(), 1);
}

TEST_F(TouchTableTest, ATouchDuringAFallOffStopsIt) {
    table->setViewPositionByDistance(200);
    ASSERT_TRUE(table->dragFallOffStart(CGPointMake(0, 60)));
    Ref<UITouch> touch = touchAt(160, 240);
    ASSERT_TRUE(table->ccTouchBegan(touch, nullptr));
    // The start of the touch alone ends the fall-off, before any finger movement, so the table
    // stays under the finger.
    EXPECT_EQ(table->movementType(), CELLS_MOVEMENT_TYPE_NONE);
    table->ccTouchCancelled(touch, nullptr);
}

TEST_F(TableTest, ScrollListMenuStacksItemsFromTheTop) {
    std::vector<CCMenuItem*> items;
    for (int i = 0; i < 7; ++i) {
        auto cell = makeRef<Cell>();
        // The item list holds raw pointers, so the cells are kept alive by this vector.
        cells.push_back(cell);
        items.push_back(cell);
    }
    Ref<ScrollListMenu> list =
        ScrollListMenu::scrollListWithPosition(CGPointMake(160, 400), CGSizeMake(100, 450), items);
    ASSERT_TRUE(list);
    // The position given is the top of the list: the first cell, 100 high, is centred 50 below
    // 400.
    EXPECT_FLOAT_EQ(worldY(list, cells[0]), 350);
    EXPECT_TRUE(list->shouldShowScrollBar());
    list->setViewPositionByDistance(1000);
    EXPECT_FLOAT_EQ(list->currentViewOffsetDistance(), 400);
    EXPECT_FLOAT_EQ(list->pickRect().size.height, 450);
    // A list without items is refused with null, so callers with possibly empty data have to check
    // the result.
    EXPECT_FALSE(ScrollListMenu::scrollListWithPosition(CGPointMake(0, 0), CGSizeMake(1, 1), {}));
}

} // namespace
