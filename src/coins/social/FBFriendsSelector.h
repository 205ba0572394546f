#pragma once
// The friends picker: the player's friends in alphabetical sections with their pictures, a
// search field, greyed rows for friends already invited or already playing, a selection handed
// to the delegate on Done, and a button that picks up to 50 at random. Drawn by the engine as a
// platform picker; its sizes come from the layout file named by the module's resource-bundle
// format applied to "FBFriendsSelector" (".json" appended).
#include "coins/social/FriendsPickerModel.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/WeakRef.h"
#include "platform/invites/PickerViewController.h"
#include "platform/media/OutsidePicture.h"
#include "platform/net/HttpClient.h"
#include "platform/views/UIAlertView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pello {

class FBFriendsSelectorDelegate {
  public:
    virtual ~FBFriendsSelectorDelegate() = default;
    virtual void requestFacebookFriends() = 0;
    virtual void sendInviteTo(const std::vector<std::string>& ids) = 0;
    virtual void dismissed() = 0;
};

// Loads one friend's picture and hands it over as a 40 x 40 image (a blank one when the bytes are
// not an image, or announce a picture larger than kLargestSide); a failed load tells nobody. The
// bytes take the outside pictures' one path (OutsidePicture): the header checked first, then
// decoded and drawn into 40 x 40 on the picture thread. The delegate is called on the main thread,
// never after cancelDownload.
class FBPictureDownloader : public Object {
  public:
    static constexpr uint32_t kSide = 40;
    // A friend's picture is drawn 40 x 40, and the network serves them a few hundred pixels a side:
    // a header past this on either side is refused undecoded, so a decoding holds at most 4 MiB.
    static constexpr uint32_t kLargestSide = 1024;
    using Delegate = std::function<void(std::shared_ptr<const Image> picture, const std::string& id)>;
    static Ref<FBPictureDownloader> create(const std::string& id, const std::string& url, Delegate delegate);
    void startDownload();
    void cancelDownload();
    const std::string& fbId() const { return id_; }
    ~FBPictureDownloader() override;

    // Any decoded image drawn into 40 x 40 (area-averaged, weighted by alpha); nothing decoded
    // gives a blank one.
    static Image toPictureSize(const std::optional<Image>& decoded);

  private:
    // What the picture thread is asked for: 40 x 40 from a picture of at most kLargestSide a side.
    static OutsidePicture::Use pictureUse();
    void decode(std::string bytes);
    void deliver(const std::optional<Image>& decoded);

    std::string id_;
    std::string url_;
    Delegate delegate_;
    std::string bytes_;
    Ref<HttpConnection> connection_;
    std::shared_ptr<OutsidePicture::Loading> loading_;
};

class FBFriendsSelector : public PickerViewController, public UIAlertViewDelegate {
  public:
    static Ref<FBFriendsSelector> create(const std::string& resourceBundlePathFormat);
    ~FBFriendsSelector() override;

    void setDelegate(FBFriendsSelectorDelegate* delegate, Object* owner);
    void setBlockedNumbers(const std::vector<std::string>& ids);
    // Set-up once shown: the cover, then the delegate is asked for the list.
    void viewDidLoad();
    // The list, or nothing for the connection alert.
    void facebookFriendsRetrieved(Array* friends);

    FriendsPickerModel& model() { return model_; }
    // Runs the pick now instead of from its timer (the timer calls it).
    void actuallySelect50();
    void loadImagesForOnscreenRows();
    std::size_t runningDownloads() const { return downloads_.size(); }

    void tapRow(int section, int row) override;
    void pressDone() override;
    void pressCancel() override;
    void pressSelect50() override;
    void beginSearch() override;
    void changeSearchText(const std::string& text) override;
    void endSearch() override;
    void scrollEnded() override;

    void alertViewClickedButtonAtIndex(UIAlertView* alertView, int buttonIndex) override;

  private:
    void updateTable();
    PickerRow lookOf(const FriendRecord& record) const;
    void selectedContact(const std::string& id);
    void pictureLoaded(std::shared_ptr<const Image> picture, const std::string& id);

    FriendsPickerModel model_;
    FBFriendsSelectorDelegate* delegate_ = nullptr;
    WeakRef<Object> delegateOwner_;
    std::string format_;
    std::map<std::string, Ref<FBPictureDownloader>> downloads_;
    std::map<std::string, std::shared_ptr<const Image>> pictures_;
    Ref<Timer> pickTimer_;
};

} // namespace pello
