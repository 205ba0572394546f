#include "platform/standins/StandInCommands.h"

#include "platform/ads/AdNetworkSimulation.h"
#include "platform/invites/InviteCommands.h"
#include "platform/net/Digest.h"
#include "platform/net/HttpPageLoader.h"
#include "platform/net/Reachability.h"
#include "platform/standins/ControlChannel.h"
#include "platform/standins/Journal.h"
#include "platform/standins/OverlayCommands.h"
#include "platform/system/Application.h"
#include "platform/system/RemoteNotifications.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIWebView.h"

#include <cstdlib>

namespace {
bool lifecycle(const ControlChannel::Line& line) {
    if (line.words.size() != 1) return false;
    const std::string& move = line.words[0];
    // Answered by the URL opener, so it comes before the lookup of the application and needs none.
    if (move == "return") return URLOpener::shared()->returnToApplication();
    Application* application = Application::sharedApplication();
    if (!application) return false;
    // Recorded before the move is made, so this entry precedes whatever the application journals
    // in response.
    Journal::record("lifecycle", "app", {{"move", move}});
    if (move == "resign") {
        application->resignActive();
    } else if (move == "background") {
        application->enterBackground();
    } else if (move == "foreground") {
        application->enterForeground();
    } else if (move == "active") {
        // From the background the platform passes through the foreground first.
        application->enterForeground();
        application->becomeActive();
    } else if (move == "terminate") {
        application->terminate();
    } else {
        return false;
    }
    return true;
}

bool token(const ControlChannel::Line& line) {
    if (line.words.empty() || line.words.size() > 2) return false;
    std::vector<uint8_t> bytes;
    // An empty token is refused even if the parser accepts it.
    if (!Digest::parseHex(line.words[0], &bytes) || bytes.empty()) return false;
    double delay = 0;
    if (line.words.size() == 2) {
        char* end = nullptr;
        delay = std::strtod(line.words[1].c_str(), &end);
        // The whole word must be a number, so "5s" is refused while "1.5" passes. Writing the test
        // as !(delay >= 0) also catches NaN, for which a plain delay < 0 would be false. The upper
        // bound refuses infinity too.
        if (*end != '\0' || !(delay >= 0) || delay > 3600) return false;
    }
    RemoteNotifications::deliverToken(bytes, delay);
    return true;
}
} // namespace

namespace StandInCommands {
// Registering a word again replaces its earlier handler.
void install() {
    ControlChannel* channel = ControlChannel::shared();
    channel->setHandler("app", lifecycle);
    // Passes the text as written, because putting the split words back together would lose runs of
    // blanks inside JSON strings.
    channel->setHandler("push", [](const ControlChannel::Line& line) {
        return RemoteNotifications::deliverPayload(line.rest);
    });
    channel->setHandler("token", token);
    channel->setHandler("net", [](const ControlChannel::Line& line) {
        return line.words.size() == 1 && Reachability::setConnectionNamed(line.words[0]);
    });
    // What the drawn stand-ins show is acted on as a player would: a tap on a button or a link.
    for (const char* command : {"alert", "sheet", "store", "web", "orientation"})
        channel->setHandler(command, [](const ControlChannel::Line& line) {
            // The line is rebuilt from its command and remainder, as the overlay code splits it in
            // its own way; one handler can thus serve all five words. The reply is not used
            // further, since a refusal has already been logged there.
            std::string reply;
            return OverlayCommands::run(line.command + " " + line.rest, &reply);
        });
    InviteCommands::install();
    AdNetworkSimulation::installCommands();
    // Web views fetch their pages with the HTTP client.
    UIWebView::setPageLoader(std::make_shared<HttpPageLoader>());
}
} // namespace StandInCommands
