// The invitation stand-ins over a running scene, filled with made-up people:
// ORRERY_DEMO_INVITE=friends (default) the friends picker with pictures and a choice, contacts the
// contacts picker at the first bonus, composer the message composer, login the social network's
// login dialog. Nothing is sent anywhere; the pickers' taps act as in the game, and the friends
// picker's Done prints the chosen identifiers ("invite to: 101 102").
#include "DemoAssets.h"

#include "coins/social/FBFriendsSelector.h"
#include "coins/social/Kerrowpick.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "platform/invites/AddressBook.h"
#include "platform/invites/MessageComposer.h"
#include "platform/invites/SocialDialog.h"
#include "platform/views/UIWindow.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {
// Each name holds exactly one space, which the contacts branch relies on to split first from last.
// The index also gives the friend's identifier (100 + i) and the contact's number.
const char* const kNames[] = {"anna Berg", "alex Moreau", "Bob Keller",  "Carla Ruiz",
                              "Chen Wei",  "Dana Scully", "Emil Novak",  "Farah Aziz",
                              "Gus Hale",  "Hana Mori",   "Ivan Petrov", "Jo March"};

// A friend's picture as the network sends it: 100 x 100, drawn into 40 x 40 by the downloader.
std::shared_ptr<const Image> pictureFor(int index) {
    Image big;
    big.width = big.height = 100;
    big.alpha = ImageAlpha::Last;
    big.pixels.resize(100 * 100 * 4);
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 0; x < 100; ++x) {
            uint8_t* p = &big.pixels[(y * 100 + x) * 4];
            // A simple portrait: a filled disc of radius 20 around (50, 40) for the head and a
            // block below it for the shoulders. x and y are unsigned, so x - 50 wraps for small x,
            // but the square still comes out right: x = 40 gives 100.
            bool ring = (x - 50) * (x - 50) + (y - 40) * (y - 40) < 400 || (y > 70 && x > 20 && x < 80);
            // The backdrop varies with the index so that the pictures can be told apart. The
            // highest index passed in is 12, giving 40 + 12 * 17 = 244; 13 would give 261 and no
            // longer fit a byte.
            p[0] = uint8_t(ring ? 250 : 40 + index * 17);
            p[1] = uint8_t(ring ? 220 : 90 + index * 9);
            p[2] = uint8_t(ring ? 190 : 160);
            p[3] = 255;
        }
    return std::make_shared<const Image>(pello::FBPictureDownloader::toPictureSize(big));
}

// Chooses its view in the constructor, presents it on first entry, and then follows it from
// update. It is also the delegate of both pickers, so the friends picker asks this layer for its
// list and hands its choice back here.
class InviteGalleryLayer : public CCLayer,
                           public pello::FBFriendsSelectorDelegate,
                           public pello::KerrowpickDelegate {
  public:
    InviteGalleryLayer() {
        addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                 CGPointMake(0, -1))
                     .get());
        const char* which = std::getenv("ORRERY_DEMO_INVITE");
        // A value onEnter does not recognise ends up at the friends picker too, though the "shown"
        // line still prints it as given.
        which_ = which ? which : "friends";
    }

    void onEnter() override {
        CCLayer::onEnter();
        // Entering the scene again must not present a second controller over the first.
        if (shown_) return;
        shown_ = true;
        scheduleUpdate();
        UIViewController* root = UIWindow::keyWindow()->rootViewController();
        if (which_ == "contacts") {
            nlohmann::json book = nlohmann::json::array();
            for (int i = 0; i < 12; ++i) {
                std::string name = kNames[i];
                // "anna Berg" has its space at 4, giving "anna" and "Berg"; contact 0 gets the
                // number (555) 010-1000.
                std::size_t space = name.find(' ');
                book.push_back(
                    {{"first", name.substr(0, space)},
                     {"last", name.substr(space + 1)},
                     {"phones",
                      {{{"label", "mobile"}, {"number", "(555) 010-" + std::to_string(1000 + i)}}}}});
            }
            // Held in a member because the contacts are read on another thread, which may still
            // need the file after this method has returned.
            scratch_.emplace("demo-addressbook");
            std::string path = scratch_->file("addressbook.json");
            FileUtils::writeFileAtomically(path, book.dump());
            // The shared address book must point at the new file before the picker is loaded and
            // reads its contacts.
            AddressBook::shared()->setFile(path);
            Ref<pello::Kerrowpick> picker = pello::Kerrowpick::create("CoinsServiceResourcesIPad3.bundle/%@");
            picker->setDelegate(this, this);
            picker->setTitle("Invite your contacts");
            picker->setSendTo50BonusRatio(12.5f);
            // The digits of contact 3, Carla Ruiz, whose number is written (555) 010-1003 in the
            // book.
            picker->setBlockedNumbers({"5550101003"});
            picker->setBonus1Message("+62 coins!");
            picker->setBonus2Message("+125 coins!");
            picker->setSelect50ButtonLabelFormat("Invite %@ and earn %d coins");
            root->presentViewController(picker.get(), false);
            picker->viewDidLoad();
            // Tells update to wait for this picker's contacts. The pointer is borrowed;
            // controller_ below keeps the picker alive.
            contacts_ = picker.get();
            controller_ = Ref<UIViewController>(picker.get());
        } else if (which_ == "composer") {
            Ref<MFMessageComposeViewController> composer = makeRef<MFMessageComposeViewController>();
            // The numbers of contacts 0, 1, 2, 4 and 5, one of them written with a country prefix.
            composer->setRecipients({"5550101000", "5550101001", "+15550101002", "5550101004", "5550101005"});
            composer->setBody("I'm running across the rooftops in Pellodrome. Come and beat my distance!");
            root->presentViewController(composer.get(), false);
            controller_ = Ref<UIViewController>(composer.get());
        } else if (which_ == "login") {
            Ref<SocialLoginDialog> dialog = SocialLoginDialog::create("4242", [](bool) {});
            root->presentViewController(dialog.get(), false);
            controller_ = Ref<UIViewController>(dialog.get());
        } else {
            Ref<pello::FBFriendsSelector> picker =
                pello::FBFriendsSelector::create("CoinsServiceResourcesIPad3.bundle/%@");
            picker->setDelegate(this, this);
            picker->setTitle("Invite your friends");
            // The identifier of friend 3, Carla Ruiz again.
            picker->setBlockedNumbers({"103"});
            // Set before the picker is presented and loaded, because requestFacebookFriends uses
            // friends_ without checking it and may be called from within either step.
            friends_ = picker;
            root->presentViewController(picker.get(), false);
            picker->viewDidLoad();
            controller_ = Ref<UIViewController>(picker.get());
        }
    }

    // Answers the picker at once with made-up friends 100 to 111, of whom 103 and 104 have the
    // game installed.
    void requestFacebookFriends() override {
        Ref<Array> list = Array::create();
        for (int i = 0; i < 12; ++i)
            list->add(Dictionary::create(
                {{"id", std::to_string(100 + i)}, {"name", kNames[i]}, {"installed", i == 4 || i == 3}}));
        friends_->facebookFriendsRetrieved(list.get());
        int picture = 0;
        // The count runs on across the sections, so every third row of the whole list stays
        // without a picture. It has already gone up when pictureFor is called, so the indices used
        // are 1, 2, 4, 5 and so on.
        for (std::size_t s = 0; s < friends_->sections().size(); ++s)
            for (std::size_t r = 0; r < friends_->sections()[s].rows.size(); ++r)
                if (picture++ % 3 != 2) friends_->setPicture(int(s), int(r), pictureFor(picture));
        // The choice comes last since these taps name rows by section, and the sections exist only
        // once the friends have been handed over.
        friends_->tapRow(0, 0);
        friends_->tapRow(1, 0);
    }
    // For whoever drives the window: "shown <which>" once a few frames have drawn it, and the
    // friends picker's typing: "searching", each text as it changes ("search: iva"), "search done".
    void update(float) override {
        // The contacts arrive from the address book's reading thread; a few are chosen then.
        if (contacts_ && !contacts_->isReadingContacts()) {
            // Six taps in all: two rows in section 0, one each in 1 and 3, and two in section 2.
            for (int row : {0, 1})
                contacts_->tapRow(0, row);
            for (int section : {1, 2, 3})
                contacts_->tapRow(section, 0);
            contacts_->tapRow(2, 1);
            // Clearing the pointer makes the choice happen once and lets "shown" be printed.
            contacts_ = nullptr;
            // The count has usually passed 3 while the contacts were being read, and the test
            // below wants exactly 3. Starting again lets the choice be drawn before "shown" is
            // printed, two updates from now.
            frames_ = 0;
        }
        if (++frames_ == 3 && !contacts_) std::printf("shown %s\n", which_.c_str());
        // Output to a pipe is normally held back in a buffer, so it is flushed for the reader at
        // the other end. This has to come before the return below, which the other three views
        // take.
        std::fflush(stdout);
        if (!friends_) return;
        // Only changes are printed: the last state seen is kept in searching_, and the text in
        // searchText_ likewise.
        if (friends_->isSearching() != searching_) {
            searching_ = friends_->isSearching();
            std::printf("%s\n", searching_ ? "searching" : "search done");
        }
        if (friends_->searchText() != searchText_) {
            searchText_ = friends_->searchText();
            std::printf("search: %s\n", searchText_.c_str());
        }
        std::fflush(stdout);
    }

    // What Done hands over, for whoever drives the window.
    void sendInviteTo(const std::vector<std::string>& ids) override {
        // Each identifier brings its own leading space, so an empty choice prints just "invite
        // to:".
        std::string line = "invite to:";
        for (const std::string& id : ids)
            line += " " + id;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    void dismissed() override {}
    void numberOfRowsSelected(int, const std::vector<std::string>&) override {}

    ~InviteGalleryLayer() override {
        // Members are destroyed after this body, so the shared address book lets go of the file
        // before its folder goes.
        if (scratch_) AddressBook::shared()->setFile("");
    }

  private:
    std::string which_;
    std::optional<TemporaryFolder> scratch_; // the contacts' address book, gone with the layer
    bool shown_ = false;
    // Owns whichever controller is shown; friends_ and contacts_ only borrow from it.
    Ref<UIViewController> controller_;
    pello::FBFriendsSelector* friends_ = nullptr;
    pello::Kerrowpick* contacts_ = nullptr; // until its contacts arrive
    bool searching_ = false;
    std::string searchText_;
    int frames_ = 0;
};
} // namespace

Ref<CCScene> makeInviteGalleryScene() {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(makeRef<InviteGalleryLayer>().get());
    return scene;
}
