/*
 * Imitates loading a product page and reports Done to the delegate. A load looks the id up at
 * once, waits on the run loop, sets the loaded state and then posts the completion to the main
 * queue. Known ids come from two places: a static list set by the program and the products of the
 * current services.
 */
#include "platform/views/SKStoreProductViewController.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "platform/net/Services.h"
#include "platform/standins/Journal.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"
#include "platform/system/SystemVersion.h"

#include <algorithm>

namespace {
std::vector<std::string>& items() {
    static std::vector<std::string> list;
    return list;
}
} // namespace

bool SKStoreProductViewController::isAvailable() {
    // Compared by number: "10.0" counts as later than "6.0", though as plain text it would sort
    // before it.
    return SystemVersion::compare(Device::current().systemVersion, "6.0") >= 0;
}

void SKStoreProductViewController::setStoreItems(std::vector<std::string> itemIdentifiers) {
    items() = std::move(itemIdentifiers);
}

const std::vector<std::string>& SKStoreProductViewController::storeItems() {
    return items();
}

bool SKStoreProductViewController::hasItem(const std::string& itemIdentifier) {
    const std::vector<std::string>& products = Services::current().storeProducts;
    return std::find(items().begin(), items().end(), itemIdentifier) != items().end() ||
           std::find(products.begin(), products.end(), itemIdentifier) != products.end();
}

void SKStoreProductViewController::loadProductWithItemIdentifier(const std::string& itemIdentifier,
                                                                 Completion completion) {
    itemIdentifier_ = itemIdentifier;
    loaded_ = false;
    markChanged();
    Journal::record("opened-urls", "load", {{"kind", "storesheet"}, {"id", itemIdentifier}});
    // Settled before the delay, so changing the items while the load waits does not alter its
    // answer.
    bool known = hasItem(itemIdentifier);
    // The waiting call holds the sheet, so it outlives a caller that lets go of it before the load
    // ends.
    Ref<SKStoreProductViewController> self(this);
    RunLoop::main()->performAfterDelay(kLoadSeconds, [self, known, completion = std::move(completion)] {
        self->loaded_ = known;
        self->markChanged();
        if (!known)
            logLine("store sheet: item %s is not among the store's products", self->itemIdentifier_.c_str());
        if (completion)
            MainQueue::post(
                [completion, known] { completion(known, known ? std::string() : kNotFoundDescription); });
    });
}

void SKStoreProductViewController::pressDone() {
    Ref<SKStoreProductViewController> self(this);
    Journal::record("opened-urls", "done", {{"kind", "storesheet"}, {"id", itemIdentifier_}});
    MainQueue::post([self] {
        // Keeps the delegate alive if it drops its last reference during the call. For a delegate
        // that is no Object this is null, so the test below uses get().
        Ref<Object> keep = self->delegate_.lock();
        if (SKStoreProductViewControllerDelegate* d = self->delegate_.get())
            d->productViewControllerDidFinish(self.get());
    });
}

// Clears only the added ids; the services' products still load.
void SKStoreProductViewController::resetForTesting() {
    items().clear();
}
