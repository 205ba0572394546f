/*
 * Loads a services file with a known hardware address and machine string, then checks the two
 * values Internal derives from them, using the md5sum tool as an independent reference.
 */
#include "cvutils/Internal.h"

#include "platform/net/Services.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace pello;

TEST(InternalTest, TheDeviceIsTheMd5OfTheConfiguredAddressAndThePlatformItsMachine) {
    TemporaryFolder folder("internal");
    ASSERT_TRUE(Services::load(folder.write(
        "services.json", R"({"device": {"hardwareAddress": "AA:BB:CC:DD:EE:FF", "machine": "iPod2,1"}})")));
    std::string md5sum = RunCommand::Command("md5sum").input("AA:BB:CC:DD:EE:FF").capture();
    ASSERT_GE(md5sum.size(), 32u);
    // md5sum prints its 32 hex digits first and the input's name after them, so only that prefix
    // is compared.
    EXPECT_EQ(Internal::device(), md5sum.substr(0, 32));
    EXPECT_EQ(Internal::platform(), "iPod2,1");
}
