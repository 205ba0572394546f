#include "orrery/overlay/OverlayPanel.h"

#include "foundation/OutsideText.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/overlay/InvitePanels.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/media/TextRenderer.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIDrawnView.h"
#include "platform/views/UIWebView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr const char* kPanelFont = "DejaVuSans.ttf";
constexpr const char* kPanelBoldFont = "DejaVuSans-Bold.ttf";

ccColor4B panelRgba(int r, int g, int b, int a = 255) {
    return ccc4(GLubyte(r), GLubyte(g), GLubyte(b), GLubyte(a));
}

// A label wrapped to `width`, as tall as its lines (at most `maximumLines`, the last then cut
// short with an ellipsis); its top-left corner at `topLeft`. Nothing for an empty text or a font
// that cannot be found. Texts shown here may come from outside: each is bounded and cleaned
// (OutsideText) before it is laid out, and laid out once: the label draws the lines as given.
Ref<CCLabelTTF> textBlock(const std::string& text, const char* font, float size, float width,
                          TextAlignment alignment, ccColor3B color, const OutsideText::Bounds& bounds,
                          const char* what, std::size_t maximumLines = SIZE_MAX) {
    if (text.empty()) return nullptr;
    std::shared_ptr<Font> face = TextRenderer::findFont(font, size);
    if (!face) return nullptr;
    const std::string shown = OutsideText::cleanAndLog(text, bounds, what);
    std::vector<std::string> lines = TextRenderer::layoutLines(*face, shown, width, LineBreakMode::WordWrap);
    if (lines.size() > std::max<std::size_t>(maximumLines, 1)) {
        lines.resize(std::max<std::size_t>(maximumLines, 1));
        std::vector<std::string> last =
            TextRenderer::layoutLines(*face, lines.back() + "\u2026", width, LineBreakMode::TailTruncation);
        lines.back() = last.empty() ? std::string() : last.front();
    }
    std::string laidOut;
    for (std::size_t i = 0; i < lines.size(); ++i)
        laidOut += (i ? "\n" : "") + lines[i];
    float height = face->lineHeight() * float(std::max<std::size_t>(lines.size(), 1));
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(laidOut, CGSizeMake(width, std::ceil(height)),
                                                        alignment, LineBreakMode::Clip, font, size);
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(CGPointMake(0, 1));
    return label;
}

// A one-line label of a button, cut short with an ellipsis when wider than `width`.
Ref<CCLabelTTF> buttonLabel(const std::string& text, const char* font, float size, float width) {
    const std::string shown =
        OutsideText::cleanAndLog(text, OutsideText::kLabel, "Overlay: a button's label");
    std::shared_ptr<Font> face = TextRenderer::findFont(font, size);
    if (!face || TextRenderer::measure(*face, shown).width <= width)
        return CCLabelTTF::labelWithString(shown, font, size);
    return CCLabelTTF::labelWithString(shown, CGSizeMake(width, face->lineHeight()), TextAlignment::Center,
                                       LineBreakMode::TailTruncation, font, size);
}

float heightOf(const Ref<CCLabelTTF>& label) {
    return label ? label->contentSize().height : 0;
}
} // namespace

float OverlayPanel::unitFor(CGSize size, float scale) {
    if (scale <= 0) scale = 1;
    return std::clamp(size.height / scale / 768, 0.45f, 2.0f) * scale;
}

void OverlayPanel::addHit(CGRect area, std::function<void()> action, CCNode* face) {
    hits_.push_back({area, std::move(action), face});
}

void OverlayPanel::setDragArea(CGRect area, DragAction action) {
    dragArea_ = area;
    drag_ = std::move(action);
}

OverlayPanel::DragAction OverlayPanel::dragActionAt(CGPoint point) const {
    return drag_ && CGRectContainsPoint(dragArea_, point) ? drag_ : DragAction();
}

int OverlayPanel::hitAt(CGPoint point) const {
    for (std::size_t i = hits_.size(); i-- > 0;)
        if (CGRectContainsPoint(hits_[i].area, point)) return int(i);
    return -1;
}

void OverlayPanel::setPressed(int hit, bool pressed) {
    if (hit < 0 || hit >= int(hits_.size())) return;
    CCNode* face = hits_[std::size_t(hit)].face;
    if (auto* layer = dynamic_cast<CCLayerColor*>(face))
        layer->setOpacity(pressed ? 255 : 150);
    else if (face)
        face->setVisible(pressed);
}

void OverlayPanel::setAlphaOfDrawnParts(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& [node, own] : drawnParts_) {
        const auto opacity = static_cast<GLubyte>(std::lround(own * alpha * 255));
        if (auto* layer = dynamic_cast<CCLayerColor*>(node))
            layer->setOpacity(opacity);
        else if (auto* sprite = dynamic_cast<CCSprite*>(node))
            sprite->setOpacity(opacity);
    }
}

namespace {
Ref<CCSprite> spriteOf(const UIDrawnView::Picture& picture, CGSize points) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4)
        return nullptr;
    Ref<CCTexture2D> texture = makeAutoreleased<CCTexture2D>();
    if (!texture->initWithData(picture.rgba.data(), CCTextureFormat::RGBA8888, uint32_t(picture.width),
                               uint32_t(picture.height),
                               CGSizeMake(float(picture.width), float(picture.height))))
        return nullptr;
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture.get());
    sprite->setAnchorPoint(CGPointZero);
    // The picture fills the view's frame whatever its pixel size.
    sprite->setScaleX(points.width / float(picture.width));
    sprite->setScaleY(points.height / float(picture.height));
    return sprite;
}
} // namespace

// One view of a drawn tree and its subviews; `origin` is its superview's top-left in window
// points. View frames have their origin at the top left, the engine's at the bottom left.
void OverlayPanel::addDrawnView(UIDrawnView* view, CGPoint origin, float scale) {
    if (view->isHidden()) return;
    const CGRect frame = view->frame();
    const CGPoint topLeft = CGPointMake(origin.x + frame.origin.x, origin.y + frame.origin.y);
    const CGSize pixels = CGSizeMake(frame.size.width * scale, frame.size.height * scale);
    const CGPoint position =
        CGPointMake(topLeft.x * scale, contentSize().height - (topLeft.y + frame.size.height) * scale);
    int z = int(drawnParts_.size());
    const auto& colour = view->backgroundColor();
    if (colour[3] > 0) {
        Ref<CCLayerColor> layer = CCLayerColor::layerWithColor(
            panelRgba(int(colour[0] * 255), int(colour[1] * 255), int(colour[2] * 255)), pixels.width,
            pixels.height);
        layer->setPosition(position);
        addChild(layer.get(), z);
        drawnParts_.emplace_back(layer.get(), colour[3]);
    }
    if (Ref<CCSprite> sprite = spriteOf(view->drawPicture(scale, false), pixels)) {
        sprite->setPosition(position);
        addChild(sprite.get(), z);
        drawnParts_.emplace_back(sprite.get(), 1.0f);
        if (auto* spinner = dynamic_cast<UIActivityIndicatorView*>(view)) {
            // Turned about its centre every frame.
            sprite->setAnchorPoint(CGPointMake(0.5f, 0.5f));
            sprite->setPosition(CGPointMake(position.x + pixels.width / 2, position.y + pixels.height / 2));
            sprite->setRotation(spinner->rotationDegrees());
            spinners_.emplace_back(WeakRef<UIActivityIndicatorView>(spinner), sprite.get());
        }
    }
    if (view->touchUpInside()) {
        Ref<CCSprite> face =
            view->hasPressedPicture() ? spriteOf(view->drawPicture(scale, true), pixels) : nullptr;
        if (face) {
            face->setPosition(position);
            face->setVisible(false);
            addChild(face.get(), z);
            drawnParts_.emplace_back(face.get(), 1.0f);
        }
        WeakRef<UIDrawnView> weak(view);
        addHit(
            CGRectMake(position.x, position.y, pixels.width, pixels.height),
            [weak] {
                // The action may take the tree down: keep the view until it returns.
                if (Ref<UIDrawnView> target = weak.lock())
                    if (auto action = target->touchUpInside()) action();
            },
            face.get());
    }
    for (const Ref<UIView>& child : view->subviews()) {
        if (auto* drawn = dynamic_cast<UIDrawnView*>(child.get())) addDrawnView(drawn, topLeft, scale);
    }
}

void OverlayPanel::turnSpinners() {
    for (auto& [view, node] : spinners_)
        if (UIActivityIndicatorView* spinner = view.get()) node->setRotation(spinner->rotationDegrees());
}

// Built with the root's top-left corner at the window's top left; the host moves the panel to
// the root's place every frame.
Ref<OverlayPanel> OverlayPanel::forDrawnTree(UIDrawnView* root, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    panel->modal_ = root->swallowsTouches();
    const CGPoint origin = CGPointMake(-root->frame().origin.x, -root->frame().origin.y);
    panel->addDrawnView(root, origin, scale);
    panel->setAlphaOfDrawnParts(root->alpha());
    return panel;
}

void OverlayPanel::setOpacityOfParts(unsigned char opacity) {
    if (!children_) return;
    for (Object* child : *children_) {
        if (auto* layer = dynamic_cast<CCLayerColor*>(child)) layer->setOpacity(opacity);
        if (auto* label = dynamic_cast<CCLabelTTF*>(child)) label->setOpacity(opacity);
    }
}

// An alert: the window dimmed, a panel in its middle with the title, the message and the buttons
// (side by side when two, else one under the other, the cancel button first as index 0 is).
// An action sheet: the same parts at the bottom edge, the buttons stacked, the cancel button
// last and set apart; a tap beside the sheet cancels it.
Ref<OverlayPanel> OverlayPanel::forButtons(ModalButtonsView* view, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const bool sheet = view->style() == ModalButtonsView::Style::Sheet;
    const float k = unitFor(size, scale);
    const float gap = 18 * k;
    const float width = sheet ? std::min(size.width * 0.9f, 640 * k) : std::min(size.width * 0.8f, 520 * k);
    const float inner = width - 2 * gap;
    const float buttonHeight = 56 * k;

    panel->addChild(CCLayerColor::layerWithColor(panelRgba(0, 0, 0, 130), size.width, size.height).get(), 0);

    const int count = view->numberOfButtons();
    const bool sideBySide = !sheet && count == 2;
    const int rows = sideBySide ? 1 : count;
    const float cancelGap = sheet && view->cancelButtonIndex() >= 0 ? gap : 0;
    // The texts take what the window leaves beside the buttons, so that the buttons stay on it:
    // the title at most three lines, the message the rest.
    const float buttonsHeight = rows * buttonHeight + float(std::max(rows - 1, 0)) * (gap / 2) + cancelGap;
    float textRoom = size.height - buttonsHeight - 6 * gap;
    auto linesIn = [](float room, const char* font, float pointSize) -> std::size_t {
        std::shared_ptr<Font> face = TextRenderer::findFont(font, pointSize);
        if (!face || face->lineHeight() <= 0 || room <= 0) return 1;
        return std::max<std::size_t>(1, std::size_t(room / face->lineHeight()));
    };

    std::string messageText;
    if (auto* alert = dynamic_cast<UIAlertView*>(view)) messageText = alert->message();
    const char* titleFont = sheet ? kPanelFont : kPanelBoldFont;
    const float titleSize = (sheet ? 18 : 24) * k;
    Ref<CCLabelTTF> title = textBlock(view->title(), titleFont, titleSize, inner, TextAlignment::Center,
                                      sheet ? ccc3(200, 205, 215) : ccc3(255, 255, 255), OutsideText::kTitle,
                                      "Overlay: an alert's title",
                                      std::min<std::size_t>(3, linesIn(textRoom / 2, titleFont, titleSize)));
    textRoom -= heightOf(title) + gap / 2;
    Ref<CCLabelTTF> message = textBlock(messageText, kPanelFont, 19 * k, inner, TextAlignment::Center,
                                        ccc3(235, 238, 245), OutsideText::kMessage,
                                        "Overlay: an alert's message", linesIn(textRoom, kPanelFont, 19 * k));
    float textHeight = heightOf(title) + (title && message ? gap / 2 : 0) + heightOf(message);
    float height = gap + textHeight + (textHeight > 0 ? gap : 0) + rows * buttonHeight +
                   float(std::max(rows - 1, 0)) * (gap / 2) + cancelGap + gap;
    float left = (size.width - width) / 2;
    float bottom = sheet ? gap : (size.height - height) / 2;

    Ref<CCLayerColor> back = CCLayerColor::layerWithColor(panelRgba(34, 48, 78), width, height);
    back->setPosition(CGPointMake(left, bottom));
    panel->addChild(back.get(), 1);

    float top = bottom + height - gap;
    for (const Ref<CCLabelTTF>& label : {title, message}) {
        if (!label) continue;
        label->setPosition(CGPointMake(left + gap, top));
        panel->addChild(label.get(), 2);
        top -= heightOf(label) + gap / 2;
    }
    if (textHeight > 0) top -= gap / 2;

    // Buttons in the order they are laid out: index order, except that an alert shows its cancel
    // button on the left of two and a sheet its cancel button last (both already index order).
    WeakRef<ModalButtonsView> weakView(view);
    for (int index = 0; index < count; ++index) {
        const bool cancel = index == view->cancelButtonIndex();
        float buttonWidth = sideBySide ? (inner - gap / 2) / 2 : inner;
        float x = left + gap + (sideBySide ? float(index) * (buttonWidth + gap / 2) : 0);
        if (sheet && cancel) top -= cancelGap;
        float y = top - buttonHeight;
        Ref<CCLayerColor> face = CCLayerColor::layerWithColor(
            cancel ? panelRgba(70, 80, 104) : panelRgba(58, 110, 190), buttonWidth, buttonHeight);
        face->setOpacity(150);
        face->setPosition(CGPointMake(x, y));
        panel->addChild(face.get(), 2);
        if (Ref<CCLabelTTF> label =
                buttonLabel(view->buttonTitleAtIndex(index), cancel ? kPanelBoldFont : kPanelFont, 21 * k,
                            buttonWidth - gap)) {
            label->setPosition(CGPointMake(x + buttonWidth / 2, y + buttonHeight / 2));
            panel->addChild(label.get(), 3);
        }
        panel->addHit(
            CGRectMake(x, y, buttonWidth, buttonHeight),
            [weakView, index] {
                if (ModalButtonsView* target = weakView.get()) target->pressButtonAtIndex(index);
            },
            face.get());
        if (!sideBySide) top -= buttonHeight + gap / 2;
    }
    if (sheet) {
        CGRect sheetArea = CGRectMake(left, bottom, width, height);
        panel->outside_ = [weakView] {
            if (auto* target = dynamic_cast<UIActionSheet*>(weakView.get())) target->cancel();
        };
        // A tap inside the sheet but on no button does nothing.
        panel->addHit(sheetArea, nullptr, nullptr);
        std::rotate(panel->hits_.begin(), panel->hits_.end() - 1, panel->hits_.end());
    }
    return panel;
}

// A presented controller covers the window. The store sheet shows a bar with its Done button,
// the item's page (a picture's place, its id) or, until loaded, a line saying it loads.
Ref<OverlayPanel> OverlayPanel::forController(UIViewController* controller, CGSize size, float scale) {
    if (Ref<OverlayPanel> invite = InvitePanels::forController(controller, size, scale)) return invite;
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const float k = unitFor(size, scale);
    auto* store = dynamic_cast<SKStoreProductViewController*>(controller);
    panel->addChild(CCLayerColor::layerWithColor(store ? panelRgba(242, 242, 247) : panelRgba(30, 30, 36),
                                                 size.width, size.height)
                        .get(),
                    0);
    if (!store) return panel;

    const float bar = 64 * k;
    Ref<CCLayerColor> top = CCLayerColor::layerWithColor(panelRgba(250, 250, 252), size.width, bar);
    top->setPosition(CGPointMake(0, size.height - bar));
    panel->addChild(top.get(), 1);
    Ref<CCLayerColor> rule =
        CCLayerColor::layerWithColor(panelRgba(200, 200, 206), size.width, std::max(1.0f, k));
    rule->setPosition(CGPointMake(0, size.height - bar));
    panel->addChild(rule.get(), 2);
    if (Ref<CCLabelTTF> heading = CCLabelTTF::labelWithString("Store", kPanelBoldFont, 24 * k)) {
        heading->setColor(ccc3(20, 20, 24));
        heading->setPosition(CGPointMake(size.width / 2, size.height - bar / 2));
        panel->addChild(heading.get(), 3);
    }
    const float doneWidth = 120 * k;
    Ref<CCLayerColor> doneFace =
        CCLayerColor::layerWithColor(panelRgba(0, 122, 255), doneWidth, bar - 16 * k);
    doneFace->setOpacity(150);
    CGPoint donePlace = CGPointMake(size.width - doneWidth - 12 * k, size.height - bar + 8 * k);
    doneFace->setPosition(donePlace);
    panel->addChild(doneFace.get(), 3);
    if (Ref<CCLabelTTF> done = CCLabelTTF::labelWithString("Done", kPanelBoldFont, 22 * k)) {
        done->setPosition(CGPointMake(donePlace.x + doneWidth / 2, donePlace.y + (bar - 16 * k) / 2));
        panel->addChild(done.get(), 4);
    }
    WeakRef<SKStoreProductViewController> weakStore(store);
    panel->addHit(
        CGRectMake(donePlace.x, donePlace.y, doneWidth, bar - 16 * k),
        [weakStore] {
            if (SKStoreProductViewController* target = weakStore.get()) target->pressDone();
        },
        doneFace.get());

    const float icon = 160 * k;
    float y = size.height - bar - 40 * k;
    if (store->isLoaded()) {
        Ref<CCLayerColor> picture = CCLayerColor::layerWithColor(panelRgba(255, 149, 0), icon, icon);
        picture->setPosition(CGPointMake(48 * k, y - icon));
        panel->addChild(picture.get(), 1);
        float textLeft = 48 * k + icon + 32 * k;
        float textWidth = size.width - textLeft - 48 * k;
        if (Ref<CCLabelTTF> name = textBlock("App " + store->itemIdentifier(), kPanelBoldFont, 30 * k,
                                             textWidth, TextAlignment::Left, ccc3(20, 20, 24),
                                             OutsideText::kTitle, "Overlay: the store sheet's name", 2)) {
            name->setPosition(CGPointMake(textLeft, y));
            panel->addChild(name.get(), 1);
            y -= heightOf(name) + 12 * k;
        }
        if (Ref<CCLabelTTF> line =
                textBlock("Item " + store->itemIdentifier() + " of the store, shown in the game.", kPanelFont,
                          20 * k, textWidth, TextAlignment::Left, ccc3(90, 90, 98), OutsideText::kTitle,
                          "Overlay: the store sheet's text", 3)) {
            line->setPosition(CGPointMake(textLeft, y));
            panel->addChild(line.get(), 1);
        }
    } else if (Ref<CCLabelTTF> loading = CCLabelTTF::labelWithString("Loading...", kPanelFont, 22 * k)) {
        loading->setColor(ccc3(90, 90, 98));
        loading->setPosition(CGPointMake(size.width / 2, size.height / 2));
        panel->addChild(loading.get(), 1);
    }
    return panel;
}

// A web view: a white page of its frame's size with the title and the text blocks in order; a
// block that is a link's whole text shows as that link, in blue, as a place to tap, and the links
// inside longer blocks follow them. What does not fit is left out (no scrolling). While it shows
// it takes every touch, those beside its frame too: the game under a page is out of reach.
Ref<OverlayPanel> OverlayPanel::forWebView(UIWebView* webView, CGSize size, float scale) {
    Ref<OverlayPanel> panel = makeAutoreleased<OverlayPanel>();
    panel->setContentSize(size);
    const float k = unitFor(size, scale);
    const float margin = 28 * k;
    const float width = size.width - 2 * margin;
    panel->addChild(CCLayerColor::layerWithColor(panelRgba(255, 255, 255), size.width, size.height).get(), 0);
    const HtmlPage& page = webView->page();
    float top = size.height - margin;
    auto place = [&](const Ref<CCLabelTTF>& label, float after) {
        if (!label || top - heightOf(label) < margin) return false;
        label->setPosition(CGPointMake(margin, top));
        panel->addChild(label.get(), 1);
        top -= heightOf(label) + after;
        return true;
    };
    WeakRef<UIWebView> weakView(webView);
    std::vector<bool> linkShown(page.links.size(), false);
    auto placeLink = [&](std::size_t index) {
        const HtmlLink& link = page.links[index];
        Ref<CCLabelTTF> label = textBlock(link.text.empty() ? link.href : link.text, kPanelFont, 20 * k,
                                          width, TextAlignment::Left, ccc3(0, 90, 220), OutsideText::kTitle,
                                          "Overlay: a web page's link");
        float labelTop = top;
        if (!place(label, 10 * k)) return false;
        linkShown[index] = true;
        std::string href = link.href;
        panel->addHit(
            CGRectMake(margin, labelTop - heightOf(label), width, heightOf(label)),
            [weakView, href] {
                if (UIWebView* target = weakView.get()) target->clickLink(href);
            },
            nullptr);
        return true;
    };
    place(textBlock(page.title, kPanelBoldFont, 30 * k, width, TextAlignment::Left, ccc3(20, 20, 30),
                    OutsideText::kTitle, "Overlay: a web page's title"),
          16 * k);
    bool room = true;
    for (const std::string& block : page.blocks) {
        auto link = std::find_if(page.links.begin(), page.links.end(), [&](const HtmlLink& l) {
            return !linkShown[std::size_t(&l - page.links.data())] && !l.text.empty() && l.text == block;
        });
        room = link != page.links.end()
                   ? placeLink(std::size_t(link - page.links.begin()))
                   : place(textBlock(block, kPanelFont, 19 * k, width, TextAlignment::Left, ccc3(50, 50, 60),
                                     OutsideText::kMessage, "Overlay: a web page's text"),
                           10 * k);
        if (!room) break;
    }
    for (std::size_t i = 0; room && i < page.links.size(); ++i)
        if (!linkShown[i]) room = placeLink(i);
    return panel;
}
