/*
 * Takes a page from given bytes or from the shared page loader, parses it for drawing and tells
 * the delegate how the load goes. Each load takes a new generation number and continues in a
 * posted event, where the delegate may refuse it; an accepted one goes on to show or fail. Later
 * stages compare their number with the view's current one and drop out when a newer load or
 * stopLoading has replaced it. Scripts are collected and journaled, not run.
 */
#include "platform/views/UIWebView.h"

#include "foundation/Log.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"

#include <algorithm>
#include <cctype>

namespace {
std::shared_ptr<WebPageLoader>& loader() {
    static std::shared_ptr<WebPageLoader> shared;
    return shared;
}

// Lower case, so "HTTPS:" compares equal to "https"; an address without a colon gives an empty
// scheme. The unsigned char parameter matters because tolower is undefined for negative values.
std::string schemeOf(const std::string& address) {
    std::size_t colon = address.find(':');
    std::string scheme = colon == std::string::npos ? "" : address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

// Without a "#", find answers npos and substr returns the whole address.
std::string withoutFragment(const std::string& address) {
    return address.substr(0, address.find('#'));
}
} // namespace

void UIWebView::setPageLoader(std::shared_ptr<WebPageLoader> pageLoader) {
    loader() = std::move(pageLoader);
}

WebPageLoader* UIWebView::pageLoader() {
    return loader().get();
}

// The event holds the view until it has run and looks the delegate up only then, so every event
// must cope with a null delegate.
void UIWebView::post(std::function<void(UIWebView*, UIWebViewDelegate*)> event) {
    Ref<UIWebView> self(this);
    MainQueue::post([self, event = std::move(event)] {
        Ref<Object> keep = self->delegate_.lock();
        event(self.get(), self->delegate_.get());
    });
}

void UIWebView::loadData(const std::string& bytes, const std::string& mimeType,
                         const std::string& textEncodingName, const std::string& baseAddress) {
    // Two loads started in the same turn take, say, 4 and 5; when the first event runs it finds 5
    // in the view and returns, so the delegate hears only of the second.
    unsigned generation = ++generation_;
    loading_ = true;
    std::string address = baseAddress.empty() ? "about:blank" : baseAddress;
    post([generation, bytes, mimeType, textEncodingName, address](UIWebView* view,
                                                                  UIWebViewDelegate* delegate) {
        if (generation != view->generation_) return;
        // Without a delegate every load is allowed. The answer is journaled before it is acted on,
        // so refused loads are recorded too.
        bool allowed = !delegate || delegate->webViewShouldStartLoadWithRequest(view, address,
                                                                                UIWebViewNavigationTypeOther);
        Journal::record("web", "navigate",
                        {{"address", address},
                         {"navigationType", int(UIWebViewNavigationTypeOther)},
                         {"allowed", allowed}});
        if (!allowed) {
            view->loading_ = false;
            return;
        }
        if (delegate) delegate->webViewDidStartLoad(view);
        view->show(bytes, mimeType, textEncodingName, address);
    });
}

void UIWebView::clickLink(const std::string& href) {
    // A relative link is resolved against the address of the page last shown.
    navigate(HtmlText::resolveAddress(address_, href), UIWebViewNavigationTypeLinkClicked);
}

void UIWebView::navigate(const std::string& address, UIWebViewNavigationType type) {
    unsigned generation = ++generation_;
    loading_ = true;
    post([generation, address, type](UIWebView* view, UIWebViewDelegate* delegate) {
        if (generation != view->generation_) return;
        bool allowed = !delegate || delegate->webViewShouldStartLoadWithRequest(view, address, type);
        Journal::record("web", "navigate",
                        {{"address", address}, {"navigationType", int(type)}, {"allowed", allowed}});
        if (!allowed) {
            view->loading_ = false;
            return;
        }
        if (delegate) delegate->webViewDidStartLoad(view);
        std::string scheme = schemeOf(address);
        // Both conditions are needed: the same address without a "#" is a reload and goes on to
        // the loader. This comes before the scheme check, so "about:blank#part" works on a page
        // loaded from bytes, although "about" itself would be refused below.
        if (withoutFragment(address) == withoutFragment(view->address_) &&
            address.find('#') != std::string::npos) {
            // A place on the page shown: nothing to load.
            view->loading_ = false;
            view->post([](UIWebView* v, UIWebViewDelegate* d) {
                if (d) d->webViewDidFinishLoad(v);
            });
            return;
        }
        if (scheme != "http" && scheme != "https") {
            view->fail(kErrorCannotShowURL, "The URL can't be shown");
            return;
        }
        WebPageLoader* pages = loader().get();
        if (!pages) {
            view->fail(kErrorNotConnected, "The Internet connection appears to be offline.");
            return;
        }
        // The loader's callback may come after others have let go of the view, so it holds a
        // reference of its own.
        Ref<UIWebView> keep(view);
        pages->load(address, [keep, generation, address](const WebPageLoader::Result& result) {
            // An answer for a replaced or stopped load is dropped, whether it succeeded or failed.
            if (generation != keep->generation_) return;
            if (!result.ok) {
                keep->fail(kErrorNotConnected, result.errorDescription.empty()
                                                   ? "The page could not be loaded."
                                                   : result.errorDescription);
                return;
            }
            // Whatever the loader brings is treated as HTML; only loadData can ask for plain text.
            keep->show(result.body, "text/html", result.textEncodingName, address);
        });
    });
}

void UIWebView::show(const std::string& bytes, const std::string& mimeType, const std::string& encoding,
                     const std::string& address) {
    std::string text = HtmlText::toUtf8(bytes, encoding);
    // Stored for later use: links resolve against it, and navigate compares with it to spot a move
    // within the page.
    address_ = address;
    if (mimeType == "text/plain") {
        // Plain text becomes a single block without parsing, so markup in it shows as written and
        // it has no title, links or scripts.
        page_ = HtmlPage();
        page_.blocks.push_back(text);
    } else {
        if (mimeType != "text/html")
            logLine("web view: shows %s as a page, though it is %s", address.c_str(), mimeType.c_str());
        page_ = HtmlPage::parse(text);
    }
    // Appended, not replaced: the list grows across pages and also takes the scripts passed to
    // stringByEvaluatingJavaScriptFromString.
    for (const std::string& script : page_.scripts)
        scripts_.push_back(script);
    ++revision_;
    nlohmann::json links = nlohmann::json::array();
    for (const HtmlLink& link : page_.links)
        links.push_back(link.href);
    Journal::record(
        "web", "load",
        {{"address", address}, {"title", page_.title}, {"links", links}, {"scripts", page_.scripts}});
    unsigned generation = generation_;
    // The platform finishes a load in a later turn than it starts it.
    post([generation](UIWebView* view, UIWebViewDelegate* delegate) {
        // A load started between showing and this event leaves the loading flag set and cancels
        // this finish.
        if (generation != view->generation_) return;
        view->loading_ = false;
        if (delegate) delegate->webViewDidFinishLoad(view);
    });
}

// The loading flag falls at once, while the delegate hears of the failure in a later event.
void UIWebView::fail(int code, const std::string& description) {
    loading_ = false;
    Journal::record("web", "fail", {{"code", code}, {"description", description}});
    post([code, description](UIWebView* view, UIWebViewDelegate* delegate) {
        if (delegate) delegate->webViewDidFailLoadWithError(view, code, description);
    });
}

// Raising the number is what stops the load: a waiting navigation, loader answer or finish event
// finds its own out of date and returns without telling the delegate.
void UIWebView::stopLoading() {
    ++generation_;
    loading_ = false;
}

// The script is only recorded, and the result is an empty string whatever it asks for.
std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    scripts_.push_back(script);
    Journal::record("web", "script", {{"script", script}});
    return {};
}
