#pragma once
// The stand-in web view: shows a page's title, its text and its links, drawn by the engine's
// overlay host inside the view's frame. It never runs a script: scripts in the page and those
// asked for with stringByEvaluatingJavaScriptFromString are recorded verbatim. Pages given as
// bytes show at once; pages asked for by address come through the page loader (the HTTP client
// in the program, a table in tests). Events reach the delegate through MainQueue: should-start,
// did-start, then did-finish one turn later, or did-fail with a code. Journaled in "web.jsonl".
#include "platform/net/HtmlPage.h"
#include "platform/system/WeakDelegate.h"
#include "platform/views/UIView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIWebView;

// The platform's navigation types.
enum UIWebViewNavigationType : int {
    UIWebViewNavigationTypeLinkClicked = 0,
    UIWebViewNavigationTypeFormSubmitted = 1,
    UIWebViewNavigationTypeBackForward = 2,
    UIWebViewNavigationTypeReload = 3,
    UIWebViewNavigationTypeFormResubmitted = 4,
    UIWebViewNavigationTypeOther = 5,
};

class UIWebViewDelegate {
  public:
    virtual ~UIWebViewDelegate() = default;
    // webView:shouldStartLoadWithRequest:navigationType: with the request's absolute address.
    virtual bool webViewShouldStartLoadWithRequest(UIWebView* webView, const std::string& address,
                                                   UIWebViewNavigationType navigationType) {
        return true;
    }
    virtual void webViewDidStartLoad(UIWebView* webView) {}
    virtual void webViewDidFinishLoad(UIWebView* webView) {}
    // webView:didFailLoadWithError: with the error's code and description.
    virtual void webViewDidFailLoadWithError(UIWebView* webView, int code, const std::string& description) {}
};

// How a web view gets a page it is asked to open by address.
class WebPageLoader {
  public:
    struct Result {
        bool ok = false;
        int status = 0;               // the HTTP status, when there was an answer
        std::string body;             // the page's bytes
        std::string textEncodingName; // the answer's charset; empty: ISO Latin-1
        std::string errorDescription; // why it failed
    };
    virtual ~WebPageLoader() = default;
    // Answers once, later, on the main thread.
    virtual void load(const std::string& address, std::function<void(const Result&)> done) = 0;
};

class UIWebView : public UIView {
  public:
    // The platform's error codes the stand-in gives.
    static constexpr int kErrorFrameLoadInterrupted = 102; // the delegate refused the load
    static constexpr int kErrorCannotShowURL = 101;        // a scheme a web view does not open
    static constexpr int kErrorNotConnected = -1009;       // no loader, or the loader failed

    explicit UIWebView(CGRect frame = CGRectZero) : UIView(frame) {}

    UIWebViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIWebViewDelegate* delegate) { delegate_.reset(delegate); }

    // loadData:MIMEType:textEncodingName:baseURL:. Only "text/html" and "text/plain" show.
    void loadData(const std::string& bytes, const std::string& mimeType, const std::string& textEncodingName,
                  const std::string& baseAddress);
    void loadHTMLString(const std::string& html, const std::string& baseAddress) {
        loadData(html, "text/html", "utf-8", baseAddress);
    }
    // loadRequest: an http or https address through the page loader.
    void loadRequest(const std::string& address) { navigate(address, UIWebViewNavigationTypeOther); }
    // A tap on a link of the page (the overlay, or "web click <href>"): resolved against the
    // page's address, asked to the delegate, then loaded when it agrees.
    void clickLink(const std::string& href);
    void stopLoading();

    // Recorded, never run; answers an empty string, as a page without that script would.
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);

    const HtmlPage& page() const { return page_; }
    // The address of the page shown (its base address).
    const std::string& address() const { return address_; }
    bool isLoading() const { return loading_; }
    // Every script the view was asked to run, and those the pages carried, in order.
    const std::vector<std::string>& recordedScripts() const { return scripts_; }
    unsigned revision() const { return revision_; }

    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

    // The loader for every web view; null: pages by address fail as offline.
    static void setPageLoader(std::shared_ptr<WebPageLoader> loader);
    static WebPageLoader* pageLoader();

  private:
    void navigate(const std::string& address, UIWebViewNavigationType type);
    void show(const std::string& bytes, const std::string& mimeType, const std::string& encoding,
              const std::string& address);
    void fail(int code, const std::string& description);
    void post(std::function<void(UIWebView*, UIWebViewDelegate*)> event);

    WeakDelegate<UIWebViewDelegate> delegate_;
    HtmlPage page_;
    std::string address_;
    std::vector<std::string> scripts_;
    bool loading_ = false;
    unsigned generation_ = 0; // a newer load or a stop drops the answers of older ones
    unsigned revision_ = 0;
    bool opaque_ = true;
    bool scalesPageToFit_ = false;
};
