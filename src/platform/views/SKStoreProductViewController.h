#pragma once
// The store's product sheet: loads another application's page by its item id and, once loaded,
// is presented like any view controller; its Done button tells the delegate, which dismisses it.
// No store exists here: an id that the services file names ("storeProducts") or that a test adds
// (`setStoreItems`) loads after a short delay, any other fails with a description. The sheet exists only on
// system 6.0 and later. Each load is journaled in "opened-urls.jsonl" as {"kind":"storesheet","id":...}.
#include "platform/system/WeakDelegate.h"
#include "platform/views/UIViewController.h"

#include <functional>
#include <string>
#include <vector>

class SKStoreProductViewController;

class SKStoreProductViewControllerDelegate {
  public:
    virtual ~SKStoreProductViewControllerDelegate() = default;
    // productViewControllerDidFinish:
    virtual void productViewControllerDidFinish(SKStoreProductViewController* controller) {}
};

class SKStoreProductViewController : public UIViewController {
  public:
    static constexpr double kLoadSeconds = 0.25;
    // The description of a failed load.
    static constexpr const char* kNotFoundDescription = "The item you were looking for is not available.";

    // Whether the platform offers the sheet: the device's system version is 6.0 or later.
    static bool isAvailable();
    // Item ids that load besides the services file's.
    static void setStoreItems(std::vector<std::string> itemIdentifiers);
    static const std::vector<std::string>& storeItems();
    // Whether the store has the item: the services file's products and the added ids.
    static bool hasItem(const std::string& itemIdentifier);

    SKStoreProductViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SKStoreProductViewControllerDelegate* delegate) { delegate_.reset(delegate); }

    // loadProductWithParameters:completionBlock: with the item identifier parameter. The answer
    // comes through MainQueue after kLoadSeconds: (true, "") or (false, a description).
    using Completion = std::function<void(bool loaded, const std::string& errorDescription)>;
    void loadProductWithItemIdentifier(const std::string& itemIdentifier, Completion completion);
    const std::string& itemIdentifier() const { return itemIdentifier_; }
    bool isLoaded() const { return loaded_; }

    // The sheet's Done button (a tap, or "store done"): the delegate's productViewControllerDidFinish:
    // through MainQueue.
    void pressDone();

    std::string kindName() const override { return "storesheet"; }

    static void resetForTesting();

  private:
    std::string itemIdentifier_;
    bool loaded_ = false;
    WeakDelegate<SKStoreProductViewControllerDelegate> delegate_;
};
