#pragma once
// One news message of the maker's news feed, with the state the device keeps for it (read,
// delivered, clicked, urgency). Two messages are equal when their ids are. Changing read, clicked,
// delivered or urgency is stored at once in the news settings ("cv.dat"); the first read and the
// first click are reported to the message's event dispatcher.
#include "foundation/objects/Object.h"
#include "foundation/objects/Value.h"

#include <string>

namespace pello {

// Where view and click events of messages and popups go (the news feed service).
class EventDispatcher {
  public:
    virtual ~EventDispatcher() = default;
    // The event code (0 viewed, 1 clicked, 2 popup cancelled, 3 popup go), the message or popup
    // id, and the message's campaign (0 for popups).
    virtual void sendEvent(int event, int messageId, int applicationId) = 0;
};

class NFMessage : public Object {
  public:
    struct Fields {
        int messageId = 0;
        int applicationId = 0; // the server's "campaign"
        bool isRead = false;
        int urgency = 0;
        int priority = 0;
        bool isDelivered = false;
        bool isClicked = false;
        bool isAPN = false;
        std::string upsellLink; // empty: none
        Value storeId;          // a number, or nil
        std::string portraitContent;
        std::string landscapeContent;
    };
    static Ref<NFMessage> create(const Fields& fields);

    int messageId() const { return fields_.messageId; }
    int applicationId() const { return fields_.applicationId; }
    bool isRead() const { return fields_.isRead; }
    bool isClicked() const { return fields_.isClicked; }
    bool isDelivered() const { return fields_.isDelivered; }
    bool isAPN() const { return fields_.isAPN; }
    int urgency() const { return fields_.urgency; }
    int priority() const { return fields_.priority; }
    const std::string& upsellLink() const { return fields_.upsellLink; }
    const Value& storeId() const { return fields_.storeId; }
    const std::string& portraitContent() const { return fields_.portraitContent; }
    const std::string& landscapeContent() const { return fields_.landscapeContent; }

    // Acts only for YES on an unread message: stores the flags and sends event 0.
    void setIsRead(bool read);
    // Acts only for YES on an unclicked message: stores the flags and sends event 1.
    void setIsClicked(bool clicked);
    // Acts when the value differs: stores the flags, sends nothing.
    void setIsDelivered(bool delivered);
    // Acts when the value differs: stores the urgency.
    void setUrgency(int urgency);
    void setIsAPN(bool apn) { fields_.isAPN = apn; }
    void setPriority(int priority) { fields_.priority = priority; }

    // Not held: the news feed service lives for the process.
    EventDispatcher* dispatcher() const { return dispatcher_; }
    void setDispatcher(EventDispatcher* dispatcher) { dispatcher_ = dispatcher; }

    // "flags" as stored: 1 read, 2 delivered, 4 clicked.
    int storedFlags() const;

    bool isEqual(const Object* other) const override;
    std::size_t hash() const override { return static_cast<std::size_t>(fields_.messageId); }
    std::string description() const override;

    explicit NFMessage(const Fields& fields) : fields_(fields) {}

  private:
    Fields fields_;
    EventDispatcher* dispatcher_ = nullptr;
};

} // namespace pello
