#pragma once
// One popup news item of the maker's news feed: a short announcement shown once per device as an
// alert with a cancel and a go button. Two popups are equal when their ids are.
#include "foundation/objects/Object.h"
#include "foundation/objects/Value.h"

#include <string>

namespace pello {

class NFPopup : public Object {
  public:
    struct Fields {
        int popupId = 0;
        std::string title;
        std::string message;
        std::string cancelLabel; // "cancel_title"
        std::string goLabel;     // "submit_title"
        std::string url;
        Value storeId; // "app_store_id": a number, or nil
    };
    static Ref<NFPopup> create(const Fields& fields) { return makeRef<NFPopup>(fields); }
    explicit NFPopup(const Fields& fields) : fields_(fields) {}

    int popupId() const { return fields_.popupId; }
    const std::string& title() const { return fields_.title; }
    const std::string& message() const { return fields_.message; }
    const std::string& cancelLabel() const { return fields_.cancelLabel; }
    const std::string& goLabel() const { return fields_.goLabel; }
    const std::string& url() const { return fields_.url; }
    const Value& storeId() const { return fields_.storeId; }

    bool isEqual(const Object* other) const override {
        auto* popup = dynamic_cast<const NFPopup*>(other);
        return popup && popup->popupId() == popupId();
    }
    std::size_t hash() const override { return static_cast<std::size_t>(fields_.popupId); }

  private:
    Fields fields_;
};

} // namespace pello
