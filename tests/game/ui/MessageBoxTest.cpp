/*
 * Exercises message boxes from the property list that describes them to the moment they leave the
 * scene. The fixture writes the frame art, registers the button frames and stores one good box
 * plus four variants, each changed in a single key. Tests then ask for a box by name, step frames
 * past its animations, tap points in its space and compare the operations that a recording target
 * received, in order. Others skip the box and give dictionaries straight to the description
 * classes to check measuring, layout, placeholders and the log lines of refused data.
 */
#include "UITestSupport.h"

#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/MessageBoxOperations.h"
#include "game/ui/messagebox/MessageBoxPresenter.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "game/ui/messagebox/content/ContentTTTextDescription.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxGenericButtonDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxTitleDescription.h"
#include "support/LogCapture.h"

namespace {

// Keeps the names in order of arrival, so a test can compare the whole sequence and notice a
// swapped, doubled or extra call. It answers true to whatever name it gets, so no call made on it
// counts as unhandled.
class RecordingTarget : public Object, public MessageBoxTarget {
  public:
    bool performMessageBoxOperation(const std::string& name) override {
        calls.push_back(name);
        return true;
    }
    std::vector<std::string> calls;
};

// Describes a text piece with the keys the tests need. The size of 30 matters to the multiline
// test, which scales the height of such a piece down to size 20.
Ref<Dictionary> text(const std::string& line, int tag = 0) {
    return Dictionary::create(
        {{"content", "TTText"}, {"text", line}, {"font", "default"}, {"fontSize", 30}, {"tag", tag}});
}

// The label is a nested piece under "front", in the same form as a standalone text. The selector
// may be empty, which the minimum width test uses for a button that is only measured.
Ref<Dictionary> button(const std::string& label, const std::string& selector) {
    return Dictionary::create(
        {{"content", "GenericButton"}, {"selector", selector}, {"front", Value(text(label))}});
}

class MessageBoxTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        // Boxes may only name registered operations. "exit" is left out of this list on purpose of
        // the badOperation box, whose end operation is then read as none.
        for (const char* name : {"testStart", "testEnd", "testYes", "testNo", "testClose"})
            MessageBoxOperations::registerName(name);
        // The art is 60 by 60 and the plist below cuts it at 20 and 40 on both axes, so the cuts
        // fall at its thirds.
        writeImage(deviceImage("BoxFrameArt"), 60, 60, 255, 248, 231);
        auto unique = Dictionary::create({{"Source_Frame", "BoxFrameArt.png"},
                                          {"X_Left", 20},
                                          {"X_Right", 40},
                                          {"Y_Bottom", 20},
                                          {"Y_Top", 40}});
        writePlist("BoxFrame.plist",
                   Value(Dictionary::create({{"texture", "BoxFrameArt"}, {"UniqueImage", Value(unique)}})));
        // The frame has to be registered before it is split by name, and the split has to come
        // before the loop below, which looks up the Left, Center and Right pieces.
        CCTexture2D* art = writeImage("buttonArt.png", 86, 80, 123, 79, 214);
        addFrame(art, "GenericHexagonButton.png", CGRectMake(0, 0, 86, 80));
        HorizontalStrechFrame::splitFrame("GenericHexagonButton.png", 40, 46);
        // The highlighted and disabled states reuse the normal pieces under their own names, six
        // entries in all, so a button finds a frame for each state without more art.
        for (const char* state : {"GenericHexagonButtonHL", "GenericHexagonButtonDisabled"})
            for (const char* piece : {"Left.png", "Center.png", "Right.png"})
                CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
                    CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                        std::string("GenericHexagonButton") + piece),
                    std::string(state) + piece);

        auto boxes = Dictionary::create();
        // The good box names an operation for each event: start, end, both buttons and the close
        // button. Each name is distinct, so the recorded calls tell which event caused them.
        auto question = Dictionary::create(
            {{"Text", Value(text("Really?"))},
             {"Buttons",
              Value(Array::create({Value(button("Yes", "testYes")), Value(button("No", "testNo"))}))},
             {"startSelector", "testStart"},
             {"endSelector", "testEnd"},
             {"framedSprite", "BoxFrame"},
             {"borderLeft", 30},
             {"borderTop", 30},
             {"borderRight", 30},
             {"borderBottom", 30},
             {"useCloseButton", true},
             {"closeButtonSelector", "testClose"}});
        boxes->set("question", Value(question));
        // Each variant starts as a copy of the good box and has one top-level key replaced or
        // removed, so a refusal can be put down to that key alone.
        auto unknownKind = question->copy().cast<Dictionary>();
        unknownKind->set("Buttons",
                         Value(Array::create({Value(Dictionary::create({{"content", "Fancy"}}))})));
        boxes->set("unknownKind", Value(unknownKind));
        auto noButtons = question->copy().cast<Dictionary>();
        noButtons->remove("Buttons");
        boxes->set("noButtons", Value(noButtons));
        auto badFrame = question->copy().cast<Dictionary>();
        badFrame->set("framedSprite", "NoSuchFrame");
        boxes->set("badFrame", Value(badFrame));
        auto badOperation = question->copy().cast<Dictionary>();
        badOperation->set("endSelector", "exit");
        boxes->set("badOperation", Value(badOperation));
        writePlist("MessageBoxes.plist", Value(boxes));
        // This member holds the target's reference for the test. The test of a vanished target
        // clears it and expects the box to see null, so a box must not keep its target alive.
        target = makeRef<RecordingTarget>();
    }

    // Gives null for a refused box and leaves the scene as it was, so callers check the result
    // before they use it. The target goes in at creation, which is why a later change of the
    // member does not redirect the box.
    Ref<MessageBox> show(const std::string& name) {
        Ref<MessageBox> box = MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, target);
        if (box) scene_->addChild(box, MessageBox::kZOrder);
        return box;
    }
    // Taps the centre of a node given in the box's space.
    void tapBoxPoint(MessageBox* box, CGPoint local) {
        // The menu works with screen touches, so the point is first taken out of the box's space.
        // This keeps the tap right wherever the box sits in the scene.
        CGPoint world = box->convertToWorldSpace(local);
        Ref<UITouch> touch = touchAt(world.x, world.y);
        // The end of a touch is sent only if the menu claimed its start. An unclaimed touch has no
        // selected item to finish, and sending the end anyway would test a sequence that the touch
        // dispatcher does not produce.
        if (box->menu()->ccTouchBegan(touch, nullptr)) box->menu()->ccTouchEnded(touch, nullptr);
    }
    // The position is used as a point in the box's space without conversion, which is the space
    // tapBoxPoint expects.
    CGPoint buttonCentre(MessageBox* box, int index) {
        return box->buttons()[std::size_t(index)]->button()->position();
    }

    Ref<RecordingTarget> target;
};

TEST_F(MessageBoxTest, OpensDimmedIgnoresEarlyClicksAndClosesByAButtonInOrder) {
    Ref<MessageBox> box = show("question");
    ASSERT_TRUE(box);
    // The start operation has arrived before a single frame was stepped, so it does not wait for
    // the opening animation.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"testStart"}));
    EXPECT_EQ(box->blackLayer()->opacity(), 0);
    EXPECT_TRUE(box->ignoreClicks());
    ASSERT_EQ(box->buttons().size(), 2u);
    // A click during the entry animation closes nothing.
    frame();
    tapBoxPoint(box, buttonCentre(box, 0));
    EXPECT_EQ(target->calls.size(), 1u);
    // With the frame above this makes 16 frames, about 0.267 s, just past the quarter second after
    // which the dimming layer must have reached 220.
    frames(15); // 0.25 s
    EXPECT_EQ(box->blackLayer()->opacity(), 220);
    // Clicks are accepted later than the dimming ends: 26 frames, about 0.43 s, have passed when
    // the flag is checked.
    frames(10);
    EXPECT_FALSE(box->ignoreClicks());
    EXPECT_EQ(countSound("play popUp"), 1);
    EXPECT_EQ(countSound("play popupIn"), 1);

    // A touch outside every button is swallowed.
    tapBoxPoint(box, CGPointMake(-150, -230));
    EXPECT_EQ(target->calls.size(), 1u);
    // Two quick taps: only the first closes.
    tapBoxPoint(box, buttonCentre(box, 0));
    // No frame is stepped between the two taps, so the second one arrives while the box is already
    // closing. Were it accepted, "testNo" would show up in the calls below.
    tapBoxPoint(box, buttonCentre(box, 1));
    frames(25);
    // The end operation comes before the operation of the button that closed the box, and the
    // button's own name is last.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"testStart", "testEnd", "testYes"}));
    EXPECT_EQ(countSound("play popupOut"), 1);
    // The box gets two more frames before it must have left its parent, so removal need not happen
    // in the same frame as the last operation.
    frames(2);
    EXPECT_FALSE(box->parent());
}

TEST_F(MessageBoxTest, CloseButtonPlaysItsSoundAndCallsEndThenClose) {
    Ref<MessageBox> box = show("question");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->closeItem());
    frame();
    // A close tap while opening plays its sound and does nothing else.
    static_cast<MessageBox*>(box)->closeButtonPressed(nullptr);
    // The sound does not depend on whether the click is accepted, while the target still has only
    // its start call.
    EXPECT_EQ(countSound("play clickOut"), 1);
    EXPECT_EQ(target->calls.size(), 1u);
    // After 31 frames in all the box accepts clicks, so the same call now closes it.
    frames(30);
    box->closeButtonPressed(nullptr);
    frames(30);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"testStart", "testEnd", "testClose"}));
    EXPECT_FALSE(box->parent());
}

TEST_F(MessageBoxTest, ATargetThatIsGoneGetsNoCallAndTheBoxStillGoes) {
    Ref<MessageBox> box = show("question");
    ASSERT_TRUE(box);
    frames(30);
    // Drops the reference held by the fixture while the box is open. The next line proves that the
    // box's own link turns to null and does not dangle.
    target = nullptr;
    EXPECT_FALSE(box->target());
    // The capture begins after the box has opened, so the "is gone" line has to come from the
    // closing.
    LogCapture log;
    box->buttons()[0]->buttonClicked(nullptr);
    frames(30);
    EXPECT_TRUE(log.contains("is gone"));
    EXPECT_FALSE(box->parent());
}

TEST_F(MessageBoxTest, ATargetWithoutTheOperationsStillSeesTheBoxOpenAndClose) {
    // A bare node does not implement MessageBoxTarget, so start, end and button operations find no
    // receiver. Opening and closing must run through all the same, or the box would stay on the
    // screen.
    Ref<CCNode> plain = CCNode::node();
    Ref<MessageBox> box = MessageBoxDescriptionCache::messageBoxWithDescriptionName("question", plain);
    ASSERT_TRUE(box);
    scene_->addChild(box);
    frames(30);
    box->buttons()[1]->buttonClicked(nullptr);
    frames(30);
    EXPECT_FALSE(box->parent());
}

TEST_F(MessageBoxTest, DamagedBoxesAreRefusedWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(show("missingBox"));
    EXPECT_TRUE(log.contains("missingBox"));
    // The log has to name both the box and the unknown kind, since the name of the box alone would
    // not lead to the bad entry in the file.
    EXPECT_FALSE(show("unknownKind"));
    EXPECT_TRUE(log.contains("'unknownKind' refused"));
    EXPECT_TRUE(log.contains("Fancy"));
    EXPECT_FALSE(show("noButtons"));
    EXPECT_TRUE(log.contains("'noButtons' refused"));
    EXPECT_FALSE(show("badFrame"));
    EXPECT_TRUE(log.contains("NoSuchFrame"));
    // An operation outside the table is read as none.
    Ref<MessageBox> box = show("badOperation");
    // This box opens, unlike the others in the test. An unknown operation costs only that
    // operation, which becomes an empty name, and is reported in the log.
    ASSERT_TRUE(box);
    EXPECT_TRUE(log.contains("'exit'"));
    EXPECT_EQ(box->boxDescription()->endSelector(), "");
}

TEST_F(MessageBoxTest, AFileThatIsNotAPropertyListLeavesNoBoxes) {
    std::filesystem::remove(bundlePath("MessageBoxes.plist"));
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read. The text breaks off inside nested elements, so it is no complete property list.
        std::ofstream file(bundlePath("MessageBoxes.plist"));
        file << "<plist><dict><key>question</key><dict><key>Text</key>";
    }
    // Descriptions already read could otherwise answer for the damaged file, so the cache is
    // emptied once the new content is in place.
    MessageBoxDescriptionCache::clearCache();
    LogCapture log;
    EXPECT_FALSE(show("question"));
    EXPECT_TRUE(log.contains("MessageBoxes.plist"));
}

TEST_F(MessageBoxTest, ButtonRowsShareTheInnerWidthByTheirDescriptionWidths) {
    Ref<MessageBox> box = show("question");
    ASSERT_TRUE(box);
    // Sets the measured size directly, so the row test works with exact widths and needs no fonts
    // or images.
    class Sized : public MessageBoxButtonDescription {
      public:
        explicit Sized(float width) {
            size_ = CGSizeMake(width, 50);
            height_ = 50;
        }
    };
    // The widths sum to 400, the total handed to createButtons, and the inner box is 600 wide. The
    // first button therefore gets 600 * 100 / 400 = 150 and the second 600 * 300 / 400 = 450.
    std::vector<Ref<MessageBoxButtonDescription>> row = {makeRef<Sized>(100), makeRef<Sized>(300)};
    std::vector<Ref<MessageBoxButton>> made =
        box->createButtons(row, 80, 80, 400, CGPointMake(300, 100), CGSizeMake(600, 300));
    ASSERT_EQ(made.size(), 2u);
    // Rects are relative to the centre (300, 100): the row starts at 0 - 300 = -300 and lies at 80
    // - 100 = -20. The second button starts where the first ends, at -300 + 150 = -150.
    EXPECT_EQ(made[0]->rect(), CGRectMake(-300, -20, 150, 80));
    EXPECT_EQ(made[1]->rect(), CGRectMake(-150, -20, 450, 80));
    // Widths add up to 400, but heights do not: two buttons of 50 still need a row of 50.
    EXPECT_EQ(MessageBox::getMaxSizeForButtonDescriptions(row), CGSizeMake(400, 50));
}

TEST_F(MessageBoxTest, BoxWithoutButtonsKeepsOnlyItsText) {
    auto data = Dictionary::create({{"Text", Value(text("Alone"))},
                                    {"framedSprite", "BoxFrame"},
                                    {"borderLeft", 9},
                                    {"useCloseButton", true}});
    auto description = makeRef<MessageBoxDescription>();
    LogCapture log;
    // Reading stops at the missing buttons. The text has been taken by then, while frame, borders
    // and close button keep their defaults although the data names a frame, a left border of 9 and
    // a close button.
    description->initFromData(data, "alone");
    EXPECT_TRUE(log.contains("MessageBoxDescription -initFromData : could not read any button"));
    ASSERT_TRUE(description->text()->content());
    EXPECT_EQ(description->framedSprite(), "");
    EXPECT_FALSE(description->useCloseButton());
    EXPECT_EQ(description->topLeftBorder(), CGPointZero);
}

TEST_F(MessageBoxTest, MultilineTextsGoThroughTheProviderLineByLine) {
    auto data = Dictionary::create({{"content", "TTText"},
                                    {"multiline", Value(Array::create({"one", "two", "three"}))},
                                    {"font", "default"},
                                    {"fontSize", 20},
                                    {"tag", 4}});
    Ref<ContentDescription> single = ContentDescription::factoryAllocWithData(text("one"));
    Ref<ContentDescription> content = ContentDescription::factoryAllocWithData(data);
    auto* lines = dynamic_cast<ContentTTTextDescription*>(content.get());
    ASSERT_TRUE(lines && single);
    EXPECT_EQ(lines->text(), "one\ntwo\nthree");
    // The single line was measured at size 30, so times 20 / 30 it estimates a line at size 20.
    // Three lines must be taller than two such estimates; the loose bound leaves room for rounding
    // and line spacing.
    EXPECT_GT(lines->minSize().height, 2 * single->minSize().height * 20 / 30);
    Ref<CCNode> holder = CCNode::node();
    Ref<CCNode> rendered = lines->renderTo(CGRectMake(0, 100, 200, 100), holder);
    ASSERT_TRUE(rendered);
    // The tag goes on the node that groups the lines, and each of the three lines is a child of
    // it.
    EXPECT_EQ(rendered->tag(), 4);
    EXPECT_EQ(rendered->children()->count(), 3u);
}

TEST_F(MessageBoxTest, OffsetsAreMarginsAndMinimumWidthsWidenButtons) {
    auto generic = makeRef<MessageBoxGenericButtonDescription>();
    auto data = button("Ok", "");
    // The minimum is far wider than the label "Ok", so it decides the width. The border's extra
    // size is added on top of the minimum, not counted within it.
    data->set("minWidth", 2000);
    generic->initFromData(data);
    EXPECT_FLOAT_EQ(generic->size().width, 2000 + WendmoorsGenericButton::extraSizeForBorder().width);
    auto shifted = text("Ok");
    shifted->set("offsetX", 10);
    shifted->set("offsetY", -4);
    Ref<ContentDescription> plain = ContentDescription::factoryAllocWithData(text("Ok"));
    Ref<ContentDescription> margins = ContentDescription::factoryAllocWithData(shifted);
    // An offset counts on both sides: 10 adds 20 to the width. A negative one counts by its size,
    // so -4 adds 8 to the height and does not shrink the piece.
    EXPECT_FLOAT_EQ(margins->minSize().width, plain->minSize().width + 20);
    EXPECT_FLOAT_EQ(margins->minSize().height, plain->minSize().height + 8);
}

TEST_F(MessageBoxTest, UnknownPieceKindsAreLoggedAndLeftOut) {
    LogCapture log;
    // Three different refusals follow, each giving null: no kind at all, a kind whose class name,
    // built as Content + kind + Description, is unknown, and a known kind that lacks its text.
    EXPECT_FALSE(ContentDescription::factoryAllocWithData(Dictionary::create({{"text", "x"}})));
    EXPECT_TRUE(log.contains("object 'content' does not exist in dictionary"));
    EXPECT_FALSE(ContentDescription::factoryAllocWithData(
        Dictionary::create({{"content", "DelegateToChildrenNode"}})));
    EXPECT_TRUE(log.contains("class 'ContentDelegateToChildrenNodeDescription' does not exist"));
    EXPECT_FALSE(
        ContentDescription::factoryAllocWithData(Dictionary::create({{"content", "TTText"}, {"font", "x"}})));
    EXPECT_TRUE(log.contains("could not read text tag"));
}

TEST_F(MessageBoxTest, LocalisedFormatsGetTheirValueWithoutBeingFormats) {
    auto tags = Dictionary::create({{"1", 250}});
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags);
    EXPECT_EQ(provider->stringContentFormat("Spend %@ coins?", 1), "Spend 250 coins?");
    // Tag 2 has no value in the dictionary, so the format comes back unchanged, placeholder
    // included.
    EXPECT_EQ(provider->stringContentFormat("Spend %@ coins?", 2), "Spend %@ coins?");
    // The first placeholder, %s, takes the 7 and uses the value up, so the later %d and %@ stay as
    // written. %n is no placeholder and is copied, and %% becomes a single percent sign.
    EXPECT_EQ(MessageBoxLocalizationContentProvider::fillPlaceholder("%s%n%d %% %@", Value(7)), "7%n%d % %@");
    // A percent sign at the very end has no letter after it and is kept as plain text.
    EXPECT_EQ(MessageBoxLocalizationContentProvider::fillPlaceholder("%", Value("x")), "%");
}

TEST_F(MessageBoxTest, TitleSectionsMeasureFrontWithBordersOverBack) {
    auto front = text("T");
    auto data = Dictionary::create({{"front", Value(front)},
                                    {"back", Value(text("Back"))},
                                    {"borderLeft", 5},
                                    {"borderTop", 5},
                                    {"borderRight", 5},
                                    {"borderBottom", 5}});
    auto title = makeRef<MessageBoxTitleDescription>();
    title->initFromData(data);
    CGSize f = title->front()->minSize(), b = title->back()->minSize();
    // Only the front is widened by the borders, 5 + 5 = 10 on each axis. Front and back lie over
    // each other, so each axis takes the larger of the two, not their sum.
    EXPECT_FLOAT_EQ(title->height(), std::max(f.height + 10, b.height));
    EXPECT_FLOAT_EQ(title->size().width, std::max(f.width + 10, b.width));
}

} // namespace

TEST_F(MessageBoxTest, ThePresenterPutsTheNamedBoxAboveTheScreenOrRefuses) {
    EXPECT_TRUE(MessageBoxPresenter::showMessageBoxOn(scene_, "question", target));
    CCArray* children = scene_->children();
    ASSERT_TRUE(children);
    int boxes = 0;
    // The scene may hold other children, so boxes are picked out by type and counted. Exactly one
    // proves that the presenter neither missed the box nor added it twice.
    for (uint32_t i = 0; i < children->count(); ++i)
        if (auto* box = dynamic_cast<MessageBox*>(children->at<CCNode>(i))) {
            ++boxes;
            EXPECT_EQ(box->zOrder(), MessageBox::kZOrder);
            EXPECT_EQ(box->target(), target.get());
        }
    EXPECT_EQ(boxes, 1);
    LogCapture log;
    EXPECT_FALSE(MessageBoxPresenter::showMessageBoxOn(scene_, "noSuchBox", target));
    // A null scene is refused even though the box name is good, and the log line checked below
    // belongs to this case.
    EXPECT_FALSE(MessageBoxPresenter::showMessageBoxOn(nullptr, "question", target));
    EXPECT_TRUE(log.contains("no screen"));
}
