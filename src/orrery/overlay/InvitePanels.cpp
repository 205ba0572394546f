/*
 * Builds overlay panels for three kinds of controller: a sectioned picker, a message composer and
 * a dialog. forController chooses the builder by run-time class; each builder reads the
 * controller's state once and lays it out through Drawing as boxes, labels and tap areas, so a
 * changed state needs a new panel. Taps travel back through a weak reference: a panel does not
 * keep its controller alive, and a tap after the controller is gone does nothing. The origin is
 * the bottom left with y upwards, so the builders work down from the top edge by subtracting.
 */
#include "orrery/overlay/InvitePanels.h"

#include "foundation/OutsideText.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/invites/MessageComposer.h"
#include "platform/invites/PickerViewController.h"
#include "platform/invites/SocialDialog.h"
#include "platform/media/TextRenderer.h"
#include "platform/standins/StandInControls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr const char* kFont = "DejaVuSans.ttf";
constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";

ccColor4B rgba(int r, int g, int b, int a = 255) {
    return ccc4(GLubyte(r), GLubyte(g), GLubyte(b), GLubyte(a));
}

// Lengths are given in the tablet's points; the window's height scales them.
struct Drawing {
    // Borrowed: the Ref held by the builder keeps the panel alive while it is drawn into.
    OverlayPanel* panel;
    // Window units per tablet point. Callers multiply positions and lengths by it themselves, but
    // pass font sizes unscaled, because text and wrapped multiply those inside.
    float k;

    CCLayerColor* box(float x, float y, float w, float h, ccColor4B color, int z = 1) const {
        Ref<CCLayerColor> layer = CCLayerColor::layerWithColor(color, w, h);
        layer->setPosition(CGPointMake(x, y));
        panel->addChild(layer.get(), z);
        // The panel holds the layer from here on; the raw pointer lets button and the search field
        // hand the same layer to addHit.
        return layer.get();
    }
    // A one-line text; `anchorX` 0 left, 0.5 centre, 1 right; `y` its middle. Cut to `width` when given.
    void text(const std::string& shown, bool bold, float size, ccColor3B color, float x, float y,
              float anchorX = 0, float width = 0, int z = 3) const {
        if (shown.empty()) return;
        // Names and texts here may come from outside: bounded before they are measured (their
        // sources say what they cleaned).
        std::string line = OutsideText::clean(shown, OutsideText::kLabel);
        Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(line, bold ? kBoldFont : kFont, size * k);
        // Each pass drops four bytes and adds three dots, so the line gets one byte shorter:
        // "abcdefgh" becomes "abcd...", then "abc...". It stops at four bytes, one from the text
        // and the dots, even if that is still too wide; a text that short to begin with is left
        // whole.
        while (label && width > 0 && label->contentSize().width > width && line.size() > 4) {
            line = line.substr(0, line.size() - 4) + "...";
            label = CCLabelTTF::labelWithString(line, bold ? kBoldFont : kFont, size * k);
        }
        if (!label) return;
        label->setColor(color);
        label->setAnchorPoint(CGPointMake(anchorX, 0.5f));
        label->setPosition(CGPointMake(x, y));
        panel->addChild(label.get(), z);
    }
    // Centred lines broken between words to fit `width`, as many as `height` holds (the last cut
    // short when more are needed); `y` is the block's middle.
    void wrapped(const std::string& given, bool bold, float size, ccColor3B color, float x, float y,
                 float width, float height, int z = 3) const {
        const std::string shown = OutsideText::clean(given, OutsideText::kMessage);
        std::vector<std::string> lines;
        std::string line;
        std::size_t at = 0;
        // Measures with a real label in the same font and size that text draws with, so the breaks
        // match what is shown. When no label can be made the candidate counts as fitting, and the
        // loop goes on.
        auto fits = [&](const std::string& candidate) {
            Ref<CCLabelTTF> probe =
                CCLabelTTF::labelWithString(candidate, bold ? kBoldFont : kFont, size * k);
            return !probe || probe->contentSize().width <= width;
        };
        while (at < shown.size()) {
            std::size_t space = shown.find(' ', at);
            std::string word = shown.substr(at, space == std::string::npos ? std::string::npos : space - at);
            at = space == std::string::npos ? shown.size() : space + 1;
            // Two spaces in a row, or one at the start, give an empty word; skipping it folds them
            // into a single gap.
            if (word.empty()) continue;
            std::string candidate = line.empty() ? word : line + " " + word;
            // The first word of a line is taken without measuring. A word wider than the block
            // thus gets a line to itself, which text later cuts to the width; measuring it would
            // push an empty line ahead of it.
            if (line.empty() || fits(candidate)) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        if (!line.empty()) lines.push_back(line);
        const float lineHeight = size * k * 1.2f;
        // A height of 56 points with 13-point type has lines of 15.6 points, so 3.59 would fit and
        // room is 3. At least one line is kept however low the block is.
        const std::size_t room = std::max<std::size_t>(1, std::size_t(height / std::max(lineHeight, 1.0f)));
        if (lines.size() > room) {
            lines.resize(room);
            // The dots may make this line too wide again; text then shortens it to the width.
            lines.back() += "...";
        }
        // The first line sits half the block's span above the middle: three lines of height 10
        // around y = 100 land at 110, 100 and 90.
        float lineY = y + lineHeight * float(lines.size() - 1) / 2;
        for (const std::string& shownLine : lines) {
            text(shownLine, bold, size, color, x, lineY, 0.5f, width, z);
            lineY -= lineHeight;
        }
    }
    // A button face with its title and a place to tap.
    void button(const std::string& title, float x, float y, float w, float h, ccColor4B color, bool enabled,
                std::function<void()> action, float size = 20) const {
        // A disabled button keeps its place and title but turns grey and registers no hit, so its
        // action cannot be reached from the panel. The title is drawn at z 4, above the face at 2,
        // and cut to the face's width.
        CCLayerColor* face = box(x, y, w, h, enabled ? color : rgba(190, 190, 196), 2);
        face->setOpacity(enabled ? 150 : 255);
        text(title, true, size, enabled ? ccc3(255, 255, 255) : ccc3(120, 120, 126), x + w / 2, y + h / 2,
             0.5f, w, 4);
        if (enabled) panel->addHit(CGRectMake(x, y, w, h), std::move(action), face);
    }
};

void drawPicture(const Drawing& d, const std::shared_ptr<const Image>& picture, float x, float y,
                 float side) {
    // Without a picture a grey square with dots fills the same place, so the row keeps its layout.
    // A picture whose texture cannot be made leaves the place blank instead.
    if (!picture) {
        d.box(x, y, side, side, rgba(205, 210, 220), 2);
        d.text("...", true, 14, ccc3(110, 115, 130), x + side / 2, y + side / 2, 0.5f);
        return;
    }
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    if (!texture->initWithImage(picture.get())) return;
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture.get());
    sprite->setAnchorPoint(CGPointMake(0, 0));
    // Scaled by the width alone: a picture 100 wide in a side of 50 gets 0.5, and one that is not
    // square keeps its proportions. The max keeps a zero width from being divided by.
    sprite->setScale(side / float(std::max<uint32_t>(picture->width, 1)));
    sprite->setPosition(CGPointMake(x, y));
    d.panel->addChild(sprite.get(), 2);
}

// Fills the band from top - height up to top. forPicker passes the same value for both, which sets
// the band on the window's bottom edge. It only draws; nothing in it takes a tap.
void drawProgress(const Drawing& d, PickerViewController* picker, float top, float width, float height) {
    const PickerProgress& progress = picker->progress();
    const float k = d.k;
    d.box(0, top - height, width, height, rgba(24, 58, 104), 1);
    float barLeft = 40 * k, barWidth = width * 0.55f, barY = top - 62 * k;
    d.box(barLeft, barY, barWidth, 22 * k, rgba(12, 30, 56), 2);
    // The value is the filled fraction of the bar, clamped so that one outside 0 to 1 cannot draw
    // past either end.
    d.box(barLeft, barY, barWidth * std::clamp(progress.value, 0.0f, 1.0f), 22 * k, rgba(255, 196, 40), 3);
    for (int step = 1; step <= 10; ++step) {
        bool lit = step == progress.highlightedStep;
        // The numbers stand a tenth of the bar apart, just below it: step 5 belongs to the bar's
        // middle and is drawn 6 points left of it.
        d.text(std::to_string(step), lit, lit ? 18 : 14, lit ? ccc3(255, 220, 90) : ccc3(170, 190, 215),
               barLeft + barWidth * float(step) / 10 - 6 * k, barY - 16 * k, 0.5f);
    }
    d.text(progress.message, true, 20, ccc3(255, 255, 255), barLeft, top - 22 * k, 0, barWidth);
    // The two bonuses are badges, not buttons: an outlined plate with the offer in small type.
    // Each has a slot of its own, wide enough for the reached one drawn 1.3 times larger.
    const std::string* labels[] = {&progress.bonus1, &progress.bonus2};
    const float left = barLeft + barWidth + 24 * k, slot = std::max(0.0f, width - 16 * k - left) / 2;
    for (int i = 0; i < 2; ++i) {
        // pulsingBonus counts from 1: 1 enlarges the first badge, 2 the second, and any other
        // value neither.
        const bool reached = progress.pulsingBonus == i + 1;
        const float scale = reached ? 1.3f : 1.0f;
        // Dividing by 1.3 before scaling makes room for the larger plate: a slot of 130 points
        // gives 94 for a plain badge and 122.2 for the reached one. Both are centred in the slot,
        // so growing does not move a badge's middle.
        const float w = (slot / 1.3f - 6 * k) * scale, h = 62 * k * scale;
        const float x = left + float(i) * slot + (slot - w) / 2, y = top - height / 2 - h / 2;
        const float edge = std::max(1.0f, 2 * k * scale);
        // The outline is a full plate with a smaller one laid over it, inset by edge on every
        // side.
        d.box(x, y, w, h, reached ? rgba(255, 196, 40) : rgba(110, 140, 180), 2);
        d.box(x + edge, y + edge, w - 2 * edge, h - 2 * edge, reached ? rgba(92, 66, 8) : rgba(24, 58, 104),
              3);
        d.wrapped(*labels[i], reached, 13 * scale, reached ? ccc3(255, 226, 120) : ccc3(200, 214, 232),
                  x + w / 2, y + h / 2, w - 10 * k, h - 6 * k, 4);
    }
}
} // namespace

namespace InvitePanels {

Ref<OverlayPanel> forController(UIViewController* controller, CGSize size, float scale) {
    // dynamic_cast gives null for a null controller as well, so that and a class not listed here
    // both end in no panel, which callers must expect.
    if (auto* picker = dynamic_cast<PickerViewController*>(controller)) return forPicker(picker, size, scale);
    if (auto* composer = dynamic_cast<MFMessageComposeViewController*>(controller))
        return forComposer(composer, size, scale);
    if (auto* dialog = dynamic_cast<SocialDialogView*>(controller)) return forDialog(dialog, size, scale);
    return nullptr;
}

// From the top: the bar (Cancel, title, Done), the search field, the list with its section index,
// the select-50 strip, the progress area; a cover while loading.
Ref<OverlayPanel> forPicker(PickerViewController* picker, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const PickerLayout& layout = picker->layout();
    const float k = OverlayPanel::unitFor(size, scale);
    Drawing d{panel.get(), k};
    WeakRef<PickerViewController> weak(picker);
    // Wraps an action for a tap. The picker is looked up when the tap comes, and the locked Ref
    // holds it through the call, even if the action makes its owner let go of it.
    auto act = [weak](std::function<void(PickerViewController*)> action) {
        return [weak, action] {
            if (Ref<PickerViewController> target = weak.lock()) action(target.get());
        };
    };
    d.box(0, 0, size.width, size.height, rgba(255, 255, 255), 0);

    // top and bottom close in on each other as the strips are laid: each part takes its own height
    // off, and what is left between them belongs to the list. The parts must therefore be drawn in
    // this order.
    float top = size.height;
    const float bar = layout.topBarHeight * k;
    d.box(0, top - bar, size.width, bar, rgba(246, 246, 248), 1);
    d.box(0, top - bar, size.width, std::max(1.0f, k), rgba(190, 190, 198), 2);
    d.text(picker->title(), true, 24, ccc3(20, 20, 26), size.width / 2, top - bar / 2, 0.5f,
           size.width * 0.5f);
    if (picker->isSearching()) {
        // While a search is typed the bar has only the Done that ends the typing.
        d.button("Done", size.width - 142 * k, top - bar + 10 * k, 130 * k, bar - 20 * k, rgba(0, 110, 230),
                 true, act([](PickerViewController* p) { p->endSearch(); }));
    } else {
        d.button("Cancel", 12 * k, top - bar + 10 * k, 130 * k, bar - 20 * k, rgba(90, 100, 120), true,
                 act([](PickerViewController* p) { p->pressCancel(); }));
        d.button(picker->doneTitle(), size.width - 142 * k, top - bar + 10 * k, 130 * k, bar - 20 * k,
                 rgba(0, 110, 230), picker->isDoneEnabled(),
                 act([](PickerViewController* p) { p->pressDone(); }));
    }
    top -= bar;

    if (layout.searchBarHeight > 0) {
        const float search = layout.searchBarHeight * k;
        d.box(0, top - search, size.width, search, rgba(214, 218, 226), 1);
        CCLayerColor* field = d.box(12 * k, top - search + 8 * k, size.width - 24 * k, search - 16 * k,
                                    picker->isSearching() ? rgba(255, 255, 255) : rgba(240, 241, 245), 2);
        bool empty = picker->searchText().empty();
        if (picker->isSearching())
            d.text(picker->searchText() + "|", false, 18, ccc3(20, 20, 26), 24 * k, top - search / 2);
        else
            d.text(empty ? "Search" : picker->searchText(), false, 18,
                   empty ? ccc3(140, 140, 150) : ccc3(20, 20, 26), 24 * k, top - search / 2);
        // This area lies above the typing cover added further down, so a tap in the field during a
        // search neither restarts it nor ends it.
        panel->addHit(CGRectMake(12 * k, top - search + 8 * k, size.width - 24 * k, search - 16 * k),
                      act([](PickerViewController* p) {
                          if (!p->isSearching()) p->beginSearch();
                      }),
                      field);
        top -= search;
    }

    // Zero when the progress area has no height or is not shown; the strip and the list then reach
    // down to the window's edge.
    float bottom = layout.progressHeight > 0 && picker->progress().shown ? layout.progressHeight * k : 0;
    if (bottom > 0) drawProgress(d, picker, bottom, size.width, bottom);
    if (picker->showsSelect50() && layout.select50Height > 0) {
        const float strip = layout.select50Height * k;
        d.box(0, bottom, size.width, strip, rgba(232, 238, 246), 1);
        d.button(picker->select50Title(), size.width * 0.2f, bottom + 8 * k, size.width * 0.6f,
                 strip - 16 * k, rgba(30, 150, 70), true,
                 act([](PickerViewController* p) { p->pressSelect50(); }));
        bottom += strip;
    }

    // The list, from the first entry on screen down to the strip.
    // The right column holds the scroll arrows and, when there is one, the section index.
    const float indexWidth = std::max(layout.indexWidth, 44.0f) * k;
    const float rowHeight = layout.rowHeight * k, header = layout.headerHeight * k;
    const float side = layout.pictureSide * k;
    const float listWidth = size.width - indexWidth;
    float y = top;
    // Headers and rows are numbered in one run, which is what firstEntry counts. With sections of
    // 3 and 5 rows the headers are 0 and 4, the rows 1 to 3 and 5 to 9, and entries is 10.
    // shownEnd is one past the last entry drawn.
    int entry = 0, shownEnd = 0, entries = 0;
    const auto& sections = picker->sections();
    for (const PickerSection& section : sections)
        entries += 1 + int(section.rows.size());
    for (int s = 0; s < int(sections.size()) && y > bottom; ++s) {
        // The header is counted whether or not it is drawn, or the numbers of its rows would slip
        // by one. One scrolled past is left out while its remaining rows still show.
        if (entry++ >= picker->firstEntry()) {
            if (y - header < bottom) break;
            d.box(0, y - header, listWidth, header, rgba(228, 230, 236), 1);
            d.text(sections[std::size_t(s)].title, true, 17, ccc3(60, 64, 78), 12 * k, y - header / 2);
            y -= header;
            shownEnd = entry;
        }
        const auto& rows = sections[std::size_t(s)].rows;
        // The rows above the first entry on screen are passed in one step: a list may be long.
        int r = std::clamp(picker->firstEntry() - entry, 0, int(rows.size()));
        // With firstEntry 2 and three rows after header 0, entry is 1 before this line, so r
        // starts at 1 and entry becomes 2. For a section wholly above the screen r equals the row
        // count and the loop below does not run.
        entry += r;
        for (; r < int(rows.size()); ++r) {
            ++entry;
            // Only whole rows are drawn. Setting y to bottom also ends the outer loop, and
            // shownEnd stays at the last row that fitted, so the row turned away here still counts
            // as lying below.
            if (y - rowHeight < bottom) {
                y = bottom;
                break;
            }
            const PickerRow& row = rows[std::size_t(r)];
            float rowY = y - rowHeight;
            d.box(0, rowY, listWidth, rowHeight, row.greyed ? rgba(204, 204, 204) : rgba(255, 255, 255), 1);
            d.box(0, rowY, listWidth, std::max(1.0f, k), rgba(220, 220, 226), 2);
            float textLeft = 10 * k;
            if (row.hasPicture) {
                drawPicture(d, row.picture, 10 * k, rowY + (rowHeight - side) / 2, side);
                textLeft = 60 * k;
            }
            d.text(row.name, false, 22, ccc3(0, 0, 0), textLeft, rowY + rowHeight * 0.64f, 0,
                   listWidth * 0.6f);
            d.text(row.status, false, 14, ccc3(128, 128, 128), textLeft, rowY + rowHeight * 0.24f);
            if (row.showsCheck) {
                // The check box is a 30-point frame with an inner square 3 points in; starting 56
                // points from the list's right edge, it leaves 26 points free beside the index
                // column.
                float mark = 30 * k, markX = listWidth - 56 * k, markY = rowY + (rowHeight - mark) / 2;
                d.box(markX, markY, mark, mark, rgba(120, 130, 150), 2);
                d.box(markX + 3 * k, markY + 3 * k, mark - 6 * k, mark - 6 * k,
                      row.checked ? rgba(30, 170, 80) : rgba(255, 255, 255), 3);
                if (row.checked)
                    d.text("v", true, 18, ccc3(255, 255, 255), markX + mark / 2, markY + mark / 2, 0.5f);
            }
            // The whole row takes the tap, check box included. It carries the section and the row
            // within it as they stood when the panel was built, not the running entry number.
            panel->addHit(CGRectMake(0, rowY, listWidth, rowHeight),
                          act([s, r](PickerViewController* p) { p->tapRow(s, r); }), nullptr);
            y -= rowHeight;
            shownEnd = entry;
        }
    }

    // Held back while loading, so that a list still on its way is not reported as empty.
    if (sections.empty() && !picker->isLoading() && !picker->emptyText().empty())
        d.text(picker->emptyText(), false, 20, ccc3(90, 94, 108), listWidth / 2, (top + bottom) / 2, 0.5f,
               listWidth * 0.85f);

    // The section index jumps to a section; the arrows scroll by a screenful.
    const float arrow = 44 * k;
    d.box(listWidth, bottom, indexWidth, top - bottom, rgba(240, 242, 248), 1);
    if (!picker->sectionIndex().empty()) {
        const auto& titles = picker->sectionIndex();
        // The titles share the column between the two arrows evenly. With 520 points and 26 titles
        // each gets 20 and the type stays at 14; with 52 titles the step is 10 and the type
        // shrinks to 10. The step is divided by k because text multiplies the size by it again.
        float column = top - bottom - 2 * arrow;
        float step = column / float(titles.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            float itemY = top - arrow - step * float(i + 1);
            d.text(titles[i], true, std::min(14.0f, step / k), ccc3(0, 100, 220), listWidth + indexWidth / 2,
                   itemY + step / 2, 0.5f);
            int section = int(i);
            panel->addHit(
                CGRectMake(listWidth, itemY, indexWidth, step), act([section](PickerViewController* p) {
                    // Matched by title when the tap comes, because a place in the index need not
                    // be the same place among the sections. A title that no section bears scrolls
                    // nowhere.
                    for (int at = 0; at < int(p->sections().size()); ++at)
                        if (p->sections()[std::size_t(at)].title == p->sectionIndex()[std::size_t(section)])
                            p->scrollToEntry(p->entryOfSection(at));
                }),
                nullptr);
        }
    }
    // One less than the rows that fit, so part of the old page stays in view: a list 600 high with
    // rows of 60 moves by 9. A list shorter than two rows still moves by 1.
    int page = std::max(1, int((top - bottom) / rowHeight) - 1);
    d.button("^", listWidth + (indexWidth - 36 * k) / 2, top - arrow + 4 * k, 36 * k, arrow - 8 * k,
             rgba(80, 90, 110), picker->firstEntry() > 0,
             act([page](PickerViewController* p) { p->scrollToEntry(p->firstEntry() - page); }), 18);
    // Down only while entries lie below the last one shown.
    d.button("v", listWidth + (indexWidth - 36 * k) / 2, bottom + 4 * k, 36 * k, arrow - 8 * k,
             rgba(80, 90, 110), shownEnd < entries,
             act([page](PickerViewController* p) { p->scrollToEntry(p->firstEntry() + page); }), 18);

    // The list follows a dragging finger, but not while a search is typed.
    if (!picker->isSearching())
        panel->setDragArea(CGRectMake(0, bottom, listWidth, top - bottom),
                           [weak, k](OverlayPanel::DragPhase phase, float distanceUp) {
                               Ref<PickerViewController> target = weak.lock();
                               if (!target) return;
                               // dragTo runs in every phase, between these two calls: the drag is
                               // opened before its first distance arrives, and the last movement
                               // is counted before the drag is closed. Dividing by k turns window
                               // units back into the layout's points.
                               if (phase == OverlayPanel::DragPhase::Began) target->beginDrag();
                               target->dragTo(distanceUp / k);
                               if (phase == OverlayPanel::DragPhase::Ended) target->endDrag();
                           });

    // By now top has been lowered past the bar and the search field, so those stay uncovered. At z
    // 6 the cover lies over the list and the progress area, where nothing is drawn higher than 4.
    if (picker->isSearching()) {
        // Typing covers everything below the search field; a touch on it ends the typing.
        d.box(0, 0, size.width, top, rgba(128, 128, 128, 128), 6);
        panel->addHit(CGRectMake(0, 0, size.width, top), act([](PickerViewController* p) { p->endSearch(); }),
                      nullptr);
    }

    // Unlike the typing cover this one spans the bar too, and z 8 puts it over that cover when
    // both are present.
    if (picker->isLoading()) {
        Drawing cover{panel.get(), k};
        cover.box(0, 0, size.width, size.height, rgba(0, 0, 0, 140), 8);
        cover.text("Loading...", true, 28, ccc3(255, 255, 255), size.width / 2, size.height / 2, 0.5f, 0, 9);
        // The cover takes every tap.
        panel->addHit(CGRectMake(0, 0, size.width, size.height), nullptr, nullptr);
    }
    return panel;
}

// A message being written: Cancel and Send (and, for tests and developers, Fail: a network that
// refuses it),
// the recipients each with a place that takes it off, and the body in a bubble.
Ref<OverlayPanel> forComposer(MFMessageComposeViewController* composer, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const float k = OverlayPanel::unitFor(size, scale);
    Drawing d{panel.get(), k};
    WeakRef<MFMessageComposeViewController> weak(composer);
    auto act = [weak](std::function<void(MFMessageComposeViewController*)> action) {
        return [weak, action] {
            if (Ref<MFMessageComposeViewController> target = weak.lock()) action(target.get());
        };
    };
    d.box(0, 0, size.width, size.height, rgba(250, 250, 252), 0);
    const float bar = 64 * k;
    float top = size.height;
    d.box(0, top - bar, size.width, bar, rgba(240, 240, 244), 1);
    d.text("New Message", true, 24, ccc3(20, 20, 26), size.width / 2, top - bar / 2, 0.5f);
    // Once the composer has finished, a panel built for it shows each of its buttons disabled, so
    // no second outcome can be tapped.
    bool open = !composer->hasFinished();
    d.button("Cancel", 12 * k, top - bar + 10 * k, 130 * k, bar - 20 * k, rgba(90, 100, 120), open,
             act([](MFMessageComposeViewController* c) { c->cancel(); }));
    if (StandInControls::offered())
        d.button("Fail", size.width - 290 * k, top - bar + 10 * k, 130 * k, bar - 20 * k, rgba(200, 60, 50),
                 open, act([](MFMessageComposeViewController* c) { c->fail(); }));
    // Send also needs a recipient: with the last one taken off, the message cannot be sent from
    // here.
    d.button("Send", size.width - 142 * k, top - bar + 10 * k, 130 * k, bar - 20 * k, rgba(0, 110, 230),
             open && !composer->recipients().empty(),
             act([](MFMessageComposeViewController* c) { c->send(); }));
    top -= bar;

    d.text("To:", true, 20, ccc3(120, 120, 130), 16 * k, top - 28 * k);
    // y is the lower edge of a chip: 48 points down with a height of 40 puts its middle 28 points
    // down, level with the "To:" label.
    float x = 70 * k, y = top - 48 * k;
    const float chip = 40 * k;
    for (std::size_t i = 0; i < composer->recipients().size(); ++i) {
        const std::string& number = composer->recipients()[i];
        // Estimated from the byte count, not measured: 12 digits give 12 * 11 + 56 = 188 points.
        // The 56 covers the 10-point inset on the left and the 34 points that the "x" button takes
        // on the right, with a little to spare.
        float w = (float(number.size()) * 11 + 56) * k;
        if (x + w > size.width - 16 * k) {
            x = 70 * k;
            y -= chip + 8 * k;
        }
        d.box(x, y, w, chip, rgba(214, 232, 255), 1);
        d.text(number, false, 18, ccc3(0, 70, 160), x + 10 * k, y + chip / 2);
        int index = int(i);
        d.button("x", x + w - 34 * k, y + 6 * k, 28 * k, chip - 12 * k, rgba(120, 140, 170), open,
                 act([index](MFMessageComposeViewController* c) { c->removeRecipientAtIndex(index); }), 14);
        x += w + 8 * k;
    }
    y -= 30 * k;
    d.box(0, y, size.width, std::max(1.0f, k), rgba(210, 210, 218), 1);

    // The body, wrapped, in a green bubble on the right.
    float bubbleWidth = size.width * 0.55f;
    Ref<CCLabelTTF> body;
    // The lines are counted first because the label needs its box height up front, and the bubble
    // is sized from the label. Font, size and width must stay equal here and in the label, or the
    // text would break into another number of lines than the box holds. Without the font or with
    // an empty body there is no bubble.
    if (std::shared_ptr<Font> face = TextRenderer::findFont(kFont, 20 * k);
        face && !composer->body().empty()) {
        std::size_t lines = std::max<std::size_t>(
            TextRenderer::layoutLines(*face, composer->body(), bubbleWidth - 32 * k, LineBreakMode::WordWrap)
                .size(),
            1);
        body = CCLabelTTF::labelWithString(
            composer->body(), CGSizeMake(bubbleWidth - 32 * k, face->lineHeight() * float(lines) + 2),
            TextAlignment::Left, LineBreakMode::WordWrap, kFont, 20 * k);
    }
    if (body) {
        float bubbleHeight = body->contentSize().height + 28 * k;
        float bubbleY = y - 40 * k - bubbleHeight;
        d.box(size.width - bubbleWidth - 24 * k, bubbleY, bubbleWidth, bubbleHeight, rgba(52, 199, 89), 1);
        body->setColor(ccc3(255, 255, 255));
        body->setAnchorPoint(CGPointMake(0, 1));
        // With the anchor at (0, 1) this is the text's top left corner: 16 points in from the
        // bubble's left edge and 14 below its top, matching the 32 and 28 points of padding used
        // above.
        body->setPosition(CGPointMake(size.width - bubbleWidth - 8 * k, bubbleY + bubbleHeight - 14 * k));
        panel->addChild(body.get(), 3);
    }
    return panel;
}

// A dialog of the social network over the dimmed game: its heading on a blue band, its lines and
// its buttons in a row.
Ref<OverlayPanel> forDialog(SocialDialogView* dialog, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const float k = OverlayPanel::unitFor(size, scale);
    Drawing d{panel.get(), k};
    d.box(0, 0, size.width, size.height, rgba(0, 0, 0, 120), 0);
    std::vector<std::string> lines = dialog->lines();
    std::vector<std::string> buttons = dialog->buttonTitles();
    float width = std::min(size.width * 0.8f, 620 * k);
    float height = 60 * k + float(lines.size()) * 34 * k + 110 * k;
    float left = (size.width - width) / 2, bottom = (size.height - height) / 2;
    d.box(left, bottom, width, height, rgba(255, 255, 255), 1);
    d.box(left, bottom + height - 60 * k, width, 60 * k, rgba(59, 89, 152), 2);
    d.text(dialog->heading(), true, 24, ccc3(255, 255, 255), left + 20 * k, bottom + height - 30 * k);
    float y = bottom + height - 60 * k - 28 * k;
    for (const std::string& line : lines) {
        d.text(line, false, 18, ccc3(40, 40, 50), left + 20 * k, y, 0, width - 40 * k);
        y -= 34 * k;
    }
    WeakRef<SocialDialogView> weak(dialog);
    // The buttons have a gap of 20 points between them and at both ends, one gap more than there
    // are buttons. Two in a width of 620 get (620 - 60) / 2 = 280 each and start 20 and 320 points
    // from the dialog's left edge.
    float buttonWidth = (width - 20 * k * float(buttons.size() + 1)) / float(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        int index = int(i);
        // The main button is known by its exact title, so one worded differently is drawn in grey
        // like the others. The colour is all that depends on it; the press is told apart by index,
        // its place in buttonTitles().
        bool main = buttons[i] == "Log in" || buttons[i] == "Send";
        d.button(buttons[i], left + 20 * k + float(i) * (buttonWidth + 20 * k), bottom + 20 * k, buttonWidth,
                 56 * k, main ? rgba(59, 89, 152) : rgba(110, 116, 130), !dialog->isAnswered(),
                 [weak, index] {
                     if (Ref<SocialDialogView> target = weak.lock()) target->pressButton(index);
                 });
    }
    return panel;
}

} // namespace InvitePanels
