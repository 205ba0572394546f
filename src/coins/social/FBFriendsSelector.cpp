/*
 * Runs the friends picker: it fills a table from FriendsPickerModel, fetches pictures for the rows
 * on screen and reports the outcome to a delegate. viewDidLoad asks the delegate for the list,
 * facebookFriendsRetrieved stores it in the model, and updateTable redraws from there; taps and
 * the pick of 50 both go through selectedContact. Each picture has its own FBPictureDownloader,
 * held in downloads_ while it is wanted, and the finished image moves to pictures_, which outlives
 * scrolling and searching. Callbacks from the network, the decoder and the timer hold weak
 * references, so a closed picker is not kept alive by them.
 */
#include "coins/social/FBFriendsSelector.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/TextTemplate.h"
#include "foundation/storage/Paths.h"
#include "platform/system/MainQueue.h"

#include <algorithm>
#include <set>

namespace pello {

Ref<FBPictureDownloader> FBPictureDownloader::create(const std::string& id, const std::string& url,
                                                     Delegate delegate) {
    Ref<FBPictureDownloader> downloader = makeRef<FBPictureDownloader>();
    downloader->id_ = id;
    downloader->url_ = url;
    downloader->delegate_ = std::move(delegate);
    return downloader;
}

// Either stage may be under way: the request, or the decoding that follows it.
FBPictureDownloader::~FBPictureDownloader() {
    if (connection_) connection_->cancel();
    if (loading_) loading_->cancel();
}

void FBPictureDownloader::startDownload() {
    // A restart begins from nothing; otherwise the new answer would be appended to the bytes of
    // the old one.
    cancelDownload();
    HttpRequest request;
    request.url = url_;
    request.timeoutSeconds = 30;
    request.maxBytes = HttpRequest::kImageAnswerBytes;
    WeakRef<FBPictureDownloader> weak(this);
    HttpConnection::Handlers handlers;
    handlers.data = [weak](HttpConnection*, const std::string& bytes) {
        if (FBPictureDownloader* self = weak.get()) self->bytes_ += bytes;
    };
    handlers.finish = [weak](HttpConnection*) {
        // A strong reference for the whole handler, since decode may go on to call the delegate,
        // which can let go of this downloader. The data handler only appends, so a plain pointer
        // will do there.
        Ref<FBPictureDownloader> self = weak.lock();
        if (!self) return;
        self->connection_ = nullptr;
        // Moved out so the bytes aren't held twice during decoding; the clear puts the moved-from
        // string in a known state.
        std::string bytes = std::move(self->bytes_);
        self->bytes_.clear();
        self->decode(std::move(bytes));
    };
    // The delegate hears nothing, so the selector's entry in downloads_ stays. That keeps the
    // picture from being asked for again until its row has left the screen and come back.
    handlers.fail = [weak](HttpConnection*, const HttpError&) {
        if (FBPictureDownloader* self = weak.get()) {
            self->bytes_.clear();
            self->connection_ = nullptr;
        }
    };
    connection_ = HttpConnection::start(request, handlers);
}

void FBPictureDownloader::cancelDownload() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    if (loading_) loading_->cancel();
    loading_ = nullptr;
    bytes_.clear();
}

OutsidePicture::Use FBPictureDownloader::pictureUse() {
    OutsidePicture::Use use;
    use.largestWidth = use.largestHeight = kLargestSide;
    // 1024 x 1024 gives 1,048,576 pixels; the cast makes the product 64-bit before it is compared
    // with anything.
    use.largestPixels = uint64_t(kLargestSide) * kLargestSide;
    use.drawnWidth = use.drawnHeight = kSide;
    use.exactSize = true;
    return use;
}

// On the main thread: a header too large is refused here, anything else is decoded and drawn
// into 40 x 40 on the picture thread.
void FBPictureDownloader::decode(std::string bytes) {
    const OutsidePicture::Use use = pictureUse();
    const OutsidePicture::Header header = OutsidePicture::readHeader(bytes, use);
    if (header.admitted) {
        WeakRef<FBPictureDownloader> weak(this);
        loading_ = OutsidePicture::decodeLater(std::move(bytes), use, [weak](std::optional<Image> decoded) {
            Ref<FBPictureDownloader> self = weak.lock();
            if (!self) return;
            // Cleared before delivery, as the decoding is over and there is nothing left to
            // cancel.
            self->loading_ = nullptr;
            self->deliver(decoded);
        });
        // With no decoding started, control falls through to the blank picture, so the delegate is
        // answered on this path too.
        if (loading_) return;
    }
    if (header.size)
        logLine(LogLevel::Warning,
                "FBPictureDownloader: a friend's picture of %u x %u is refused undecoded (at most %u x %u); "
                "it shows blank",
                header.size->width, header.size->height, kLargestSide, kLargestSide);
    deliver(std::nullopt);
}

// Nothing decoded still yields a picture, a blank one, so the selector can close the download and
// remember the result. The image is shared as const: the cache and the rows use the same pixels.
void FBPictureDownloader::deliver(const std::optional<Image>& decoded) {
    auto picture = std::make_shared<const Image>(toPictureSize(decoded));
    if (delegate_) delegate_(picture, id_);
}

Image FBPictureDownloader::toPictureSize(const std::optional<Image>& decoded) {
    // The buffer must hold four bytes for each pixel the size announces, or reading it would run
    // past its end: 40 x 40 needs 6,400 bytes. The width is widened first so the product isn't
    // formed in 32 bits.
    if (!decoded || !decoded->hasColourSpace() || decoded->width == 0 || decoded->height == 0 ||
        decoded->pixels.size() < std::size_t(decoded->width) * decoded->height * 4) {
        Image blank;
        blank.width = blank.height = kSide;
        blank.alpha = ImageAlpha::Last;
        // Zero in every channel, alpha included, makes the blank fully transparent.
        blank.pixels.assign(std::size_t(kSide) * kSide * 4, 0);
        return blank;
    }
    if (decoded->width == kSide && decoded->height == kSide) {
        Image picture = *decoded;
        picture.alpha = ImageAlpha::Last;
        return picture;
    }
    return OutsidePicture::resampled(*decoded, kSide, kSide);
}

Ref<FBFriendsSelector> FBFriendsSelector::create(const std::string& resourceBundlePathFormat) {
    Ref<FBFriendsSelector> selector = makeRef<FBFriendsSelector>();
    selector->format_ = resourceBundlePathFormat;
    PickerLayout defaults;
    defaults.searchBarHeight = 48;
    std::string name = TextTemplate::fill(resourceBundlePathFormat, {"FBFriendsSelector"}) + ".json";
    selector->setLayout(PickerLayout::load(Paths::join(Paths::bundle(), name), defaults));
    selector->setSelect50Title("Invite 50 friends");
    return selector;
}

FBFriendsSelector::~FBFriendsSelector() {
    for (auto& [id, downloader] : downloads_)
        downloader->cancelDownload();
    // The timer is null unless a pick is waiting, since actuallySelect50 clears it.
    if (pickTimer_) pickTimer_->invalidate();
}

// The delegate is a bare pointer, so its life is judged by owner, held weakly: once owner is gone,
// calls to the delegate are skipped. Pass the object whose lifetime the delegate shares.
void FBFriendsSelector::setDelegate(FBFriendsSelectorDelegate* delegate, Object* owner) {
    delegate_ = delegate;
    delegateOwner_ = owner;
}

void FBFriendsSelector::setBlockedNumbers(const std::vector<std::string>& ids) {
    // Changes the model alone; rows already on screen show the new status at the next updateTable.
    model_.setBlocked(ids);
}

void FBFriendsSelector::viewDidLoad() {
    setDoneEnabled(false);
    // The cover stays up until a list arrives. A null answer leaves it in place, as the alert's
    // button then closes the picker.
    setLoading(true);
    if (delegate_ && delegateOwner_.get()) delegate_->requestFacebookFriends();
}

void FBFriendsSelector::facebookFriendsRetrieved(Array* friends) {
    // Null means the request failed. An empty array is a proper answer and leads to the "Your
    // friend list is empty." text.
    if (!friends) {
        Ref<UIAlertView> alert =
            UIAlertView::alertWithTitle("Connection Problem!", "Please try again later.", this, "Ok");
        alert->show();
        return;
    }
    model_.setFriends(FriendRecord::fromList(friends));
    // A fresher list may come while a search is typed: it stays filtered.
    if (isSearching()) model_.setSearchText(searchText());
    updateTable();
    setLoading(false);
}

void FBFriendsSelector::alertViewClickedButtonAtIndex(UIAlertView*, int) {
    Ref<FBFriendsSelector> self(this);
    // Posted so that the delegate's dismissal runs after this alert callback has returned; the
    // captured reference keeps the picker alive until then.
    MainQueue::post([self] { self->pressCancel(); });
}

PickerRow FBFriendsSelector::lookOf(const FriendRecord& record) const {
    PickerRow look;
    look.name = record.name;
    FriendsPickerModel::Status status = model_.statusOf(record);
    look.status = FriendsPickerModel::statusText(status);
    // Anything but Invitable greys the row and takes away its check mark.
    look.greyed = status != FriendsPickerModel::Status::Invitable;
    look.showsCheck = !look.greyed;
    look.checked = model_.isSelected(record.id);
    look.hasPicture = true;
    auto picture = pictures_.find(record.id);
    // Left unset while the picture is still to come; pictureLoaded fills it in later.
    if (picture != pictures_.end()) look.picture = picture->second;
    return look;
}

void FBFriendsSelector::updateTable() {
    std::vector<PickerSection> sections;
    for (const FriendsPickerModel::Section& section : model_.sections()) {
        PickerSection shown{section.title, {}};
        for (const FriendsPickerModel::Row& row : section.rows)
            shown.rows.push_back(lookOf(model_.friends()[row.friendIndex]));
        sections.push_back(std::move(shown));
    }
    setSections(std::move(sections));
    // An empty table has two causes: no friends at all, or a search that matches none of them.
    setEmptyText(model_.friends().empty() ? "Your friend list is empty." : "No friend matches the search.");
    setSectionIndex(model_.indexTitles());
    setDoneEnabled(model_.isDoneEnabled());
    // Comes last because it asks which rows are visible, and that depends on the sections just
    // set.
    loadImagesForOnscreenRows();
}

void FBFriendsSelector::selectedContact(const std::string& id) {
    // Toggled first, so that lookOf and isDoneEnabled below read the new state. The search for the
    // row doesn't stop at a match: every row showing this id is redrawn.
    model_.toggle(id);
    // Only the row's check mark and Done change.
    const auto& sections = model_.sections();
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t r = 0; r < sections[s].rows.size(); ++r) {
            const FriendRecord& record = model_.friends()[sections[s].rows[r].friendIndex];
            if (record.id == id) updateRow(int(s), int(r), lookOf(record));
        }
    setDoneEnabled(model_.isDoneEnabled());
}

void FBFriendsSelector::tapRow(int section, int row) {
    const auto& sections = model_.sections();
    // The position comes from the table, so it is checked against the model's present sections
    // before being used as an index.
    if (section < 0 || section >= int(sections.size()) || row < 0 ||
        row >= int(sections[std::size_t(section)].rows.size()))
        return;
    const FriendRecord& record =
        model_.friends()[sections[std::size_t(section)].rows[std::size_t(row)].friendIndex];
    // Whether a row answers a tap depends on its friend and on whether a search is open.
    if (!model_.canTap(record, isSearching())) return;
    selectedContact(record.id);
}

void FBFriendsSelector::pressDone() {
    if (delegate_ && delegateOwner_.get()) delegate_->sendInviteTo(model_.selectedIds());
}

void FBFriendsSelector::pressCancel() {
    if (delegate_ && delegateOwner_.get()) delegate_->dismissed();
}

void FBFriendsSelector::pressSelect50() {
    setLoading(true);
    WeakRef<FBFriendsSelector> weak(this);
    // The short delay returns control to the run loop, so the loading cover can appear before the
    // pick starts. The pick runs only if the picker still exists.
    pickTimer_ = RunLoop::main()->scheduleTimer(0.01, false, [weak](Timer*) {
        if (Ref<FBFriendsSelector> self = weak.lock()) self->actuallySelect50();
    });
}

void FBFriendsSelector::actuallySelect50() {
    pickTimer_ = nullptr;
    // The ids are chosen in a single call before the first one is toggled, so the toggles don't
    // affect the choice.
    for (const std::string& id : model_.pickUpTo50([] { return Random::arc4random(); }))
        selectedContact(id);
    setLoading(false);
}

void FBFriendsSelector::beginSearch() {
    PickerViewController::beginSearch();
}

void FBFriendsSelector::changeSearchText(const std::string& text) {
    PickerViewController::changeSearchText(text);
    // The model must be filtered before updateTable reads its sections. Scrolling to the top
    // follows, as the old position belonged to another set of rows.
    model_.setSearchText(text);
    updateTable();
    scrollToEntry(0);
}

void FBFriendsSelector::endSearch() {
    PickerViewController::endSearch();
    updateTable();
}

void FBFriendsSelector::scrollEnded() {
    loadImagesForOnscreenRows();
}

// Downloads for the rows on screen; those of rows scrolled away are cancelled.
void FBFriendsSelector::loadImagesForOnscreenRows() {
    std::set<std::string> visible;
    const auto& sections = model_.sections();
    for (auto [s, r] : visibleRows()) {
        // A visible position that the model no longer has is passed over.
        if (s >= int(sections.size()) || r >= int(sections[std::size_t(s)].rows.size())) continue;
        const FriendRecord& record =
            model_.friends()[sections[std::size_t(s)].rows[std::size_t(r)].friendIndex];
        // Recorded before the checks below, so a download already running for this row survives
        // the clean-up at the end.
        visible.insert(record.id);
        if (pictures_.count(record.id) || downloads_.count(record.id) || record.pictureURL.empty()) continue;
        // The picker owns the downloader and the downloader owns this callback; a strong reference
        // here would close a cycle and neither would be freed.
        WeakRef<FBFriendsSelector> weak(this);
        Ref<FBPictureDownloader> downloader =
            FBPictureDownloader::create(record.id, record.pictureURL,
                                        [weak](std::shared_ptr<const Image> picture, const std::string& id) {
                                            if (Ref<FBFriendsSelector> self = weak.lock())
                                                self->pictureLoaded(std::move(picture), id);
                                        });
        // Entered before starting, because pictureLoaded ignores an id it doesn't find in
        // downloads_.
        downloads_[record.id] = downloader;
        downloader->startDownload();
    }
    // With a and b on screen and downloads for b and c, c is cancelled and b goes on. Pictures
    // already loaded stay in pictures_, so scrolling back needs no new request.
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        if (!visible.count(it->first)) {
            it->second->cancelDownload();
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
}

void FBFriendsSelector::pictureLoaded(std::shared_ptr<const Image> picture, const std::string& id) {
    auto running = downloads_.find(id);
    // No entry means the row scrolled away and the picture is no longer awaited.
    if (running == downloads_.end()) return;
    // Erasing the entry could free the downloader that is making this call, and id refers to a
    // string inside it; this reference keeps both until the method ends.
    Ref<FBPictureDownloader> keep = running->second;
    downloads_.erase(running);
    pictures_[id] = picture;
    // The row is looked up afresh, since a search or a new list may have moved it during the
    // download. If it isn't shown now, the stored picture serves the next updateTable.
    const auto& sections = model_.sections();
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t r = 0; r < sections[s].rows.size(); ++r)
            if (model_.friends()[sections[s].rows[r].friendIndex].id == id)
                setPicture(int(s), int(r), picture);
}

} // namespace pello
