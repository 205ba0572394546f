/*
 * Keeps a message's device-side state in step with the feed's stored settings. Each stored setter
 * changes the field first, then writes through Newsfeed::setMessage, and the read and click
 * setters finish by reporting to the dispatcher. The guards at the top make repeated calls free of
 * writes and events.
 */
#include "cvutils/NFMessage.h"

#include "cvutils/Newsfeed.h"
#include "cvutils/StatsSender.h"

#include <cstdio>

namespace pello {

Ref<NFMessage> NFMessage::create(const Fields& fields) {
    // The statistics sender exists before any message can report to it.
    StatsSender::sharedStatsSender();
    return makeRef<NFMessage>(fields);
}

int NFMessage::storedFlags() const {
    // The three states share one number: read and clicked but not delivered gives 1 + 4 = 5.
    // Newsfeed::applyNews takes the same bits apart again.
    return (fields_.isRead ? 1 : 0) | (fields_.isDelivered ? 2 : 0) | (fields_.isClicked ? 4 : 0);
}

void NFMessage::setIsRead(bool read) {
    if (!read || fields_.isRead) return;
    fields_.isRead = true;
    // The field is already set here, so storedFlags includes the new bit. The feed ignores ids it
    // does not list, yet the event below is still sent for such a message.
    Newsfeed::sharedNewsfeed()->setMessage(fields_.messageId, "flags", storedFlags());
    if (dispatcher_) dispatcher_->sendEvent(0, fields_.messageId, fields_.applicationId);
}

void NFMessage::setIsClicked(bool clicked) {
    if (!clicked || fields_.isClicked) return;
    fields_.isClicked = true;
    Newsfeed::sharedNewsfeed()->setMessage(fields_.messageId, "flags", storedFlags());
    if (dispatcher_) dispatcher_->sendEvent(1, fields_.messageId, fields_.applicationId);
}

void NFMessage::setIsDelivered(bool delivered) {
    if (delivered == fields_.isDelivered) return;
    fields_.isDelivered = delivered;
    Newsfeed::sharedNewsfeed()->setMessage(fields_.messageId, "flags", storedFlags());
}

void NFMessage::setUrgency(int urgency) {
    if (urgency == fields_.urgency) return;
    fields_.urgency = urgency;
    Newsfeed::sharedNewsfeed()->setMessage(fields_.messageId, "urgency", urgency);
}

bool NFMessage::isEqual(const Object* other) const {
    auto* message = dynamic_cast<const NFMessage*>(other);
    return message && message->messageId() == messageId();
}

std::string NFMessage::description() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "<NFMessage: messageId:%d, read:%d, urgency:%d, delivered:%d clicked:%d upsell:%d apn:%d>",
                  fields_.messageId, fields_.isRead ? 1 : 0, fields_.urgency, fields_.isDelivered ? 1 : 0,
                  fields_.isClicked ? 1 : 0, fields_.upsellLink.empty() ? 0 : 1, fields_.isAPN ? 1 : 0);
    return text;
}

} // namespace pello
