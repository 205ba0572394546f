// The services file: what it may hold, what a bad one does, and the facts the device reports.
#include "platform/net/Services.h"

#include "foundation/Text.h"
#include "platform/net/Digest.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/RemoteNotifications.h"
#include "support/LogCapture.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {
// The address is in lower case and the CA path is relative, so that the test can see both being
// normalised. Both keys contain the word SECRET, which lets one search of the log cover them.
const char* kGood = R"({"caFile": "ca.pem",
  "hosts": {"service": "https://127.0.0.1:4443/service/", "web": "http://127.0.0.1:4443/web/"},
  "device": {"hardwareAddress": "aa:bb:cc:dd:ee:ff", "machine": "iPhone5,2", "systemVersion": "6.1",
             "connection": "cellular"},
  "keys": {"developerKey": "DEVKEY-SECRET", "analyticsToken": "TOKEN-SECRET"},
  "storeProducts": ["12345", "678"]})";
} // namespace

TEST(ServicesTest, AGoodFileGivesHostsKeysCAAndDeviceFacts) {
    TemporaryFolder folder("services");
    // The file has to exist, because load refuses a caFile that it cannot find; its content plays
    // no part in this test.
    folder.write("ca.pem", "not checked here");
    std::string path = folder.write("services.json", kGood);
    LogCapture log;
    ASSERT_TRUE(Services::load(path));
    EXPECT_TRUE(Services::isOnline());
    EXPECT_EQ(Services::url("service", "newsfeed/newsfeed.php"),
              "https://127.0.0.1:4443/service/newsfeed/newsfeed.php");
    // The host's address ends in a slash and this path starts with one, yet the joined URL holds
    // just one between them.
    EXPECT_EQ(Services::url("web", "/mobile/moregames/"), "http://127.0.0.1:4443/web/mobile/moregames/");
    EXPECT_EQ(Services::url("graph", "me"), "") << "a host the file does not name";
    EXPECT_EQ(Services::key("developerKey"), "DEVKEY-SECRET");
    EXPECT_EQ(HttpClient::shared()->caFile(), folder.file("ca.pem"))
        << "a relative CA file lies beside the file";
    EXPECT_EQ(DeviceFacts::hardwareAddress(), "AA:BB:CC:DD:EE:FF");
    EXPECT_EQ(DeviceFacts::machineName(), "iPhone5,2");
    EXPECT_EQ(Reachability::connectionType(), Reachability::Cellular);
    // The file gives the connection as cellular, so no Wi-Fi address is reported.
    EXPECT_EQ(Reachability::wifiAddress(), "");
    EXPECT_EQ(Services::current().storeProducts, (std::vector<std::string>{"12345", "678"}));
    // Loading may log, but no key value may appear in what it writes.
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST(ServicesTest, ABadOrMissingFileLogsOneLineAndLeavesTheGameOffline) {
    TemporaryFolder folder("services");
    struct Case {
        const char* name;
        const char* text; // nullptr: no file at all
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{\"hosts\": ", "not a JSON object"},
        {"array", "[]", "not a JSON object"},
        {"host without slash", R"({"hosts": {"service": "https://x.invalid/api"}})", "host \"service\""},
        {"host of another scheme", R"({"hosts": {"web": "file:///etc/"}})", "host \"web\""},
        {"missing CA file", R"({"caFile": "nowhere.pem"})", "CA file"},
        {"bad address", R"({"device": {"hardwareAddress": "AA:BB:CC:DD:EE"}})", "hardwareAddress"},
        {"bad connection", R"({"device": {"connection": "lte"}})", "connection"},
        {"key not text", R"({"keys": {"developerKey": 5}})", "key \"developerKey\""},
        {"products not a list", R"({"storeProducts": "12345"})", "storeProducts"},
        {"product not digits", R"({"storeProducts": ["12345", "12a"]})", "storeProducts"},
        {"product a number", R"({"storeProducts": [12345]})", "storeProducts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good file is loaded before each bad one, so the service host is known and the game
        // online. Without this step the checks below would pass even if a failed load left the
        // earlier settings in place.
        ASSERT_TRUE(
            Services::load(folder.write("good.json", R"({"hosts": {"service": "https://a.invalid/"}})")));
        // A null text writes nothing, so absent.json names a file that was never made.
        std::string path = c.text ? folder.write("bad.json", c.text) : folder.file("absent.json");
        LogCapture log;
        EXPECT_FALSE(Services::load(path));
        EXPECT_FALSE(Services::isOnline());
        EXPECT_EQ(Services::url("service", "x"), "");
        // Exactly one warning is allowed, so the reason and the words "plays offline" checked
        // below must share a line.
        ASSERT_EQ(log.linesAt(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.reason)) << log.text();
        EXPECT_TRUE(log.contains(LogLevel::Warning, "plays offline"));
    }
}

TEST(ServicesTest, TheBundlesDefaultNamesHostsThatResolveNowhere) {
    std::string problem;
    std::optional<ServicesFile> file =
        ServicesFile::read(std::string(PELLO_SOURCE_DIR) + "/assets/services/services.json", &problem);
    ASSERT_TRUE(file) << problem;
    // With equal counts, a host added to the known names but left out of the bundled file fails
    // here.
    ASSERT_EQ(file->hosts.size(), Services::hostNames().size());
    // The top-level domain .invalid is reserved and never resolves. Searching for it with the
    // slash after it ties it to the end of the host name rather than to some label in the middle.
    for (const auto& [name, url] : file->hosts)
        EXPECT_NE(url.find(".invalid/"), std::string::npos) << name;
}

TEST(DeviceFactsTest, TheDeviceIdentifierIsTheMd5OfTheAddressAsMd5sumGivesIt) {
    TemporaryFolder folder("services");
    ASSERT_TRUE(
        Services::load(folder.write("s.json", R"({"device": {"hardwareAddress": "AA:BB:CC:DD:EE:FF"}})")));
    // The system's md5sum serves as an independent reference. It prints the 32 hex digits first
    // and the input's name after them, so only the first 32 characters are compared.
    std::string md5sum = RunCommand::Command("md5sum").input("AA:BB:CC:DD:EE:FF").capture();
    // Stops the test if the tool gave no digest, since a short output would make the comparison
    // meaningless.
    ASSERT_GE(md5sum.size(), 32u);
    EXPECT_EQ(DeviceFacts::deviceIdentifier(), md5sum.substr(0, 32));
    EXPECT_EQ(Digest::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DigestTest, Md5GivesTheReferenceDigestsAndMd5sumsAtEveryPaddingBoundary) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The last two texts, of 62 and 80 bytes, take more than one 64-byte block once padded, so
    // they also test the state carried from block to block.
    for (const Case& c : {
             Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
             Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
             Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
             Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
             Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                  "d174ab98d277d9f5a5611c2c9f419d9f"},
             Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                  "57edf4a22be3c955ac49da2e2107b67a"},
         })
        EXPECT_EQ(Digest::md5Hex(c.text), c.digest) << c.text;
    // The length field fits the last block or needs one more; whole blocks need no partial one.
    for (std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u}) {
        // MD5 appends one marker byte and an 8-byte length, then fills up to a multiple of 64. So
        // 55 bytes make 55 + 1 + 8 = 64, one block, while 56 bytes spill into a second. 119 and
        // 120 repeat this one block later, and 128 adds a block of nothing but padding.
        std::string text(length, 'x');
        std::string md5sum = RunCommand::Command("md5sum").input(text).capture();
        ASSERT_GE(md5sum.size(), 32u);
        EXPECT_EQ(Digest::md5Hex(text), md5sum.substr(0, 32)) << length;
    }
}

TEST(DeviceFactsTest, MachineNamesGiveTheFamilyAndOnlyPhonesSendTextMessages) {
    struct Case {
        const char* machine;
        const char* family;
        bool sms;
    };
    // In these cases the family is the letters before the first digit, in lower case: iPhone5,2
    // gives iphone, and x86_64 gives just x.
    const Case cases[] = {{"iPod2,1", "ipod", false},
                          {"iPhone5,2", "iphone", true},
                          {"iPad3,4", "ipad", false},
                          {"x86_64", "x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(DeviceFacts::machineFamily(c.machine), c.family);
        EXPECT_EQ(DeviceFacts::canSendSMS(c.machine), c.sms);
    }
}

TEST(DeviceFactsTest, TokensPrintAsUpperCasePairsAndVersionsCompareByNumber) {
    // Each byte takes two digits, so 0x0a must print as 0A; without the leading zero the pairs
    // after it would shift.
    EXPECT_EQ(RemoteNotifications::tokenText({0x0a, 0xbc, 0xff, 0x00}), "0ABCFF00");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(Digest::parseHex("0abcFF00", &bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0a, 0xbc, 0xff, 0x00}));
    // Two ways to fail: a character that is not a hex digit, and an odd number of digits, which
    // leaves half a byte.
    EXPECT_FALSE(Digest::parseHex("0g", &bytes));
    EXPECT_FALSE(Digest::parseHex("abc", &bytes));
    // The parts compare as numbers, 9 below 10. Compared as text, 1.10 would sort before 1.9.
    EXPECT_LT(Text::compareVersions("1.9", "1.10"), 0);
    EXPECT_GT(Text::compareVersions("1.10", "1.9"), 0);
}
