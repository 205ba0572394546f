// The maker's services against answers that would cost the game what it cannot give: a news answer
// of 200 MB or a gzip bomb, a news image whose header asks for gigabytes, a web page past its cap.
// Each fails with a line and leaves the game as it was; the loopback server makes them on the fly.
#include "MakerServicesFixture.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/board/BoardViews.h"
#include "cvutils/board/WebpageViewer.h"
#include "platform/system/Device.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

using namespace pello;

class HostileAnswersTest : public MakerServicesFixture {
  protected:
    struct PictureCase {
        const char* name;
        const char* fields;  // makerd answer fields
        const char* failure; // empty: the image loads
        const char* alsoLogged = "";
    };
    // Serves each case as the news picture and checks that the view loads it or fails with its line.
    void expectPictures(std::initializer_list<PictureCase> cases) {
        for (const PictureCase& c : cases) {
            SCOPED_TRACE(c.name);
            answer("web", "news.png", c.fields);
            LogCapture log;
            Ref<NFMessageImageView> view =
                makeRef<NFMessageImageView>(server().url("web", "news.png"), nullptr, nullptr);
            ASSERT_TRUE(runUntil([&view] { return view->hasloaded() || view->hasFailed(); }));
            if (*c.failure) {
                EXPECT_TRUE(view->hasFailed());
                EXPECT_TRUE(log.contains(LogLevel::Warning, c.failure)) << log.text();
                if (*c.alsoLogged) {
                    EXPECT_TRUE(log.contains(LogLevel::Warning, c.alsoLogged)) << log.text();
                }
            } else {
                EXPECT_TRUE(view->hasloaded()) << log.text();
            }
        }
    }
    void answer(const std::string& host, const std::string& path, const std::string& fields) {
        ASSERT_TRUE(server().setScenario(R"({"answers":[{"host":")" + host + R"(","path":")" + path + "\"," +
                                         fields + "}]}"));
    }
};

TEST_F(HostileAnswersTest, ANewsAnswerPastItsCapIsDroppedWithALine) {
    const char* answers[] = {R"("size":209715200,"unsized":true)", R"("size":4294967296,"gzip":true)"};
    for (const char* fields : answers) {
        SCOPED_TRACE(fields);
        Newsfeed::destroySharedInstanceForTesting();
        answer("service", "newsfeed/newsfeed.php", fields);
        LogCapture log;
        Newsfeed* news = Newsfeed::sharedNewsfeed();
        news->registerApplication();
        advance(Newsfeed::kTokenWait);
        ASSERT_TRUE(runUntil([news] { return !news->isRequestRunning(); }));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "answer too large")) << log.text();
        EXPECT_TRUE(news->messages().empty());
        EXPECT_FALSE(news->newsfeedAvailable());
    }
}

TEST_F(HostileAnswersTest, ANewsImageLargerThanTheScreenNeedsIsRefusedBeforeItIsDecoded) {
    expectPictures({
        {"a small image", R"("png":[96,64])", ""},
        {"16384 x 16384 in under a megabyte", R"("png":[16384,16384])", "larger than the screen needs"},
        {"one very long side", R"("png":[20000,1])", "larger than the screen needs"},
        {"8 MB of bytes", R"("size":8388608,"contentType":"image/png")", "answer too large"},
    });
}

// A news picture within every size bound whose data would cost far more to decode than its size:
// a 1 x 1 PNG whose data inflates to 2 GB and a 2048 x 1536 progressive JPEG of thousands of
// scans are refused by the decoder with a line, and the image fails; a JPEG of a few scans loads.
TEST_F(HostileAnswersTest, ANewsPictureThatCostsMoreToDecodeThanItsSizeFailsWithALine) {
    Device::setCurrent(*Device::profileNamed("tablet"));
    expectPictures({
        {"1 x 1 PNG inflating to 2 GB", R"("pngbomb":[1,1,2000000000])", "inflates past the 4 bytes",
         "did not load (not an image)"},
        {"JPEG of 20,000 scans", R"("jpegscans":[2048,1536,20000])", "more than 100 scans",
         "did not load (not an image)"},
        {"JPEG of 20 scans", R"("jpegscans":[2048,1536,20])", ""},
    });
}

TEST_F(HostileAnswersTest, AWebPagePastItsCapFailsAndLeavesNoFileBehind) {
    std::filesystem::create_directories(folder.file("tmp"));
    setenv("TMPDIR", folder.file("tmp").c_str(), 1);
    answer("web", "mobile/moregames", R"("size":209715200,"unsized":true,"contentType":"text/html")");
    LogCapture log;
    bool done = false;
    bool gotFile = true;
    Ref<AsynchDataLoader> loader = makeRef<AsynchDataLoader>(server().url("web", "mobile/moregames"));
    loader->load([&](AsynchDataLoader*, const std::string* file) {
        done = true;
        gotFile = file != nullptr;
    });
    bool ended = runUntil([&done] { return done; });
    unsetenv("TMPDIR");
    ASSERT_TRUE(ended);
    EXPECT_FALSE(gotFile);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "answer too large")) << log.text();
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("tmp")));
}
