#include "cvutils/Postman.h"

#include "foundation/Log.h"

namespace pello {

namespace {
struct BoardState {
    bool sandBox = false;
    bool showBadge = true;
    bool shouldLog = true;
    bool started = false;
    bool eventLogging = false;
    bool boardShown = false;
    PostmanDelegate* delegate = nullptr; // not held: the delegate lives for the process
    Ref<Dictionary> launchOptions;
    Data token;
    std::vector<Ref<Dictionary>> notifications;
    // Messages fetched from the news service; none without a server.
    int unreadLoaded = 0;
};

BoardState& board() {
    static BoardState state;
    return state;
}
} // namespace

void Postman::setSandBox(bool sandBox) {
    board().sandBox = sandBox;
}
void Postman::setLaunchOptions(Dictionary* options) {
    board().launchOptions = options;
}
void Postman::setShowBadge(bool showBadge) {
    board().showBadge = showBadge;
}
void Postman::setShouldLog(bool shouldLog) {
    board().shouldLog = shouldLog;
}

void Postman::startWithDelegate(PostmanDelegate* delegate) {
    BoardState& state = board();
    state.delegate = delegate;
    state.started = true;
    if (state.shouldLog)
        logLine(LogLevel::Warning, "Postman: started without a news server; the board stays unavailable");
}

void Postman::didReceiveRemoteNotification(Dictionary* notification) {
    if (notification) board().notifications.push_back(Ref<Dictionary>(notification));
}

void Postman::setRemoteNotificationToken(const Data& token) {
    board().token = token;
}
void Postman::startEventLogging() {
    board().eventLogging = true;
}

void Postman::dismissBoard() {
    BoardState& state = board();
    if (!state.boardShown) return;
    state.boardShown = false;
    if (state.delegate) state.delegate->boardDidDisappear();
}

int Postman::nrOfUnreadMessages() {
    return board().unreadLoaded;
}

bool Postman::showUrgentBoard() {
    // Nothing urgent can be pending without messages.
    BoardState& state = board();
    if (!state.started || state.unreadLoaded == 0) return false;
    state.boardShown = true;
    return true;
}

bool Postman::isStarted() {
    return board().started;
}
PostmanDelegate* Postman::delegate() {
    return board().delegate;
}
bool Postman::isBoardShown() {
    return board().boardShown;
}
bool Postman::isEventLogging() {
    return board().eventLogging;
}
const Data& Postman::remoteNotificationToken() {
    return board().token;
}
std::size_t Postman::receivedNotificationCount() {
    return board().notifications.size();
}
void Postman::reset() {
    board() = BoardState();
}

} // namespace pello
