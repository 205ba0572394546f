// A friend's picture in the friends picker, fetched from the loopback graph host: decoded and drawn
// into 40 x 40 on the picture thread while the game goes on, the answer on the main thread; a
// picture whose header is too large for 40 x 40 is refused before anything decodes it.
#include "SocialFixture.h"
#include "coins/social/FBFriendsSelector.h"
#include "platform/media/ImageDecoder.h"
#include "support/LogCapture.h"
#include "support/PictureThreadGate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace pello;

namespace {
class FriendPicturesTest : public SocialFixture {
  protected:
    // What the downloader's delegate was handed.
    struct Answer {
        int calls = 0;
        bool onTheMainThread = true;
        std::shared_ptr<const Image> picture;
        std::string id;
    };

    Ref<FBPictureDownloader> download(const std::string& path, const std::shared_ptr<Answer>& answer) {
        const std::thread::id mainThread = std::this_thread::get_id();
        Ref<FBPictureDownloader> downloader = FBPictureDownloader::create(
            "7" + std::to_string(++made_), MakerdServer::shared().url("graph", path),
            [answer, mainThread](std::shared_ptr<const Image> picture, const std::string& id) {
                ++answer->calls;
                answer->onTheMainThread = answer->onTheMainThread && std::this_thread::get_id() == mainThread;
                answer->picture = std::move(picture);
                answer->id = id;
            });
        downloader->startDownload();
        return downloader;
    }

    static void expectEveryPixel(const Image& picture, std::vector<uint8_t> rgba) {
        ASSERT_EQ(picture.width, FBPictureDownloader::kSide);
        ASSERT_EQ(picture.height, FBPictureDownloader::kSide);
        ASSERT_EQ(picture.pixels.size(), std::size_t(40) * 40 * 4);
        for (std::size_t at = 0; at < picture.pixels.size(); at += 4)
            if (!std::equal(rgba.begin(), rgba.end(), picture.pixels.begin() + std::ptrdiff_t(at))) {
                ADD_FAILURE() << "pixel " << at / 4 << " is " << int(picture.pixels[at]) << ","
                              << int(picture.pixels[at + 1]) << "," << int(picture.pixels[at + 2]) << ","
                              << int(picture.pixels[at + 3]);
                return;
            }
    }

    int made_ = 0;
};

// While the picture thread is held nothing comes, however long the game runs; once it is free the
// picture comes, 40 x 40, on the main thread. A download cancelled while it decodes never answers.
TEST_F(FriendPicturesTest, APictureDecodesOnThePictureThreadWhileTheGameGoesOn) {
    ASSERT_TRUE(MakerdServer::shared().setScenario(R"({"answers":[
        {"host":"graph","path":"picture/shown","png":[100,100]},
        {"host":"graph","path":"picture/dropped","png":[100,100]}]})"));
    PictureThreadGate gate;
    ASSERT_TRUE(gate.waitUntilHeld());
    auto shown = std::make_shared<Answer>(), dropped = std::make_shared<Answer>();
    Ref<FBPictureDownloader> first = download("picture/shown?rgb=e05020", shown);
    Ref<FBPictureDownloader> second = download("picture/dropped", dropped);
    ASSERT_TRUE(settle()) << "the downloads end, the main queue empties";
    EXPECT_EQ(shown->calls, 0) << "decoded without the picture thread";
    EXPECT_EQ(dropped->calls, 0) << "decoded without the picture thread";
    second->cancelDownload();

    gate.release();
    ASSERT_TRUE(runUntil([&] { return shown->calls > 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown->calls, 1);
    EXPECT_TRUE(shown->onTheMainThread);
    EXPECT_EQ(shown->id, first->fbId());
    ASSERT_TRUE(shown->picture);
    expectEveryPixel(*shown->picture, {0xe0, 0x50, 0x20, 255});
    EXPECT_EQ(dropped->calls, 0);
}

// The pictures that froze the picker and took a gigabyte, as the graph host may serve them in a
// few kilobytes: each is refused by its header before it decodes (the picture thread is held
// throughout, and the main thread decodes nothing), and shows blank. One at the bound loads.
TEST_F(FriendPicturesTest, APictureTooLargeForItsFortyPixelsIsRefusedBeforeItDecodes) {
    struct Case {
        const char* name;
        const char* fields; // makerd answer fields
        const char* size;   // in the refusal's line
    };
    const Case refused[] = {
        {"4096 x 4096 RGBA PNG", R"("png":[4096,4096],"alpha":true)", "4096 x 4096"},
        {"16384 x 16384 PNG", R"("png":[16384,16384])", "16384 x 16384"},
        {"16000 x 16000 lossless WebP", R"("webp":[16000,16000])", "16000 x 16000"},
        {"one side past the bound", R"("png":[1025,8])", "1025 x 8"},
    };
    PictureThreadGate gate;
    ASSERT_TRUE(gate.waitUntilHeld());
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            MakerdServer::shared().setScenario(std::string(R"({"reset":true,"answers":[{"host":"graph",)") +
                                               R"("path":"picture/big",)" + c.fields + "}]}"));
        LogCapture log;
        auto answer = std::make_shared<Answer>();
        Ref<FBPictureDownloader> downloader = download("picture/big", answer);
        ASSERT_TRUE(runUntil([&] { return answer->calls > 0; }));
        EXPECT_TRUE(answer->onTheMainThread);
        ASSERT_TRUE(answer->picture);
        expectEveryPixel(*answer->picture, {0, 0, 0, 0});
        EXPECT_TRUE(
            log.contains(LogLevel::Warning, std::string("picture of ") + c.size + " is refused undecoded"))
            << log.text();
    }
    gate.release();

    ASSERT_TRUE(MakerdServer::shared().setScenario(
        R"({"reset":true,"answers":[{"host":"graph","path":"picture/bound","webp":[1024,1024]}]})"));
    LogCapture log;
    auto answer = std::make_shared<Answer>();
    Ref<FBPictureDownloader> downloader = download("picture/bound?rgb=3070c0", answer);
    ASSERT_TRUE(runUntil([&] { return answer->calls > 0; }));
    ASSERT_TRUE(answer->picture);
    expectEveryPixel(*answer->picture, {0x30, 0x70, 0xc0, 255});
    EXPECT_FALSE(log.contains(LogLevel::Warning)) << log.text();
}
} // namespace
