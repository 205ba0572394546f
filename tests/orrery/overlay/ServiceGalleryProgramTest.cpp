// orrery-demo's service gallery played headless: each stand-in shows, is answered by the control
// line a test would send, and hands over to the next, with every delegate event in its order.
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(ServiceGalleryProgramTest, EachStandInShowsAndIsAnsweredInTurn) {
    const std::string demo = RunCommand::builtProgram("orrery-demo");
    ASSERT_TRUE(std::filesystem::exists(demo)) << "build orrery-demo first";
    std::string output;
    int code = RunCommand::Command(demo, {"--scene", "service-gallery", "--headless", "--fixed-dt",
                                          "--frame-pixels", "1x1", "--frames", "450"})
                   .env("LP_NUM_THREADS", "0")
                   .errorsToOutput()
                   .run(&output);
    ASSERT_EQ(code, 0) << output;
    std::size_t at = 0;
    for (const char* line :
         {"alert clicked 1", "alert dismissed 1", "sheet clicked 0 (Facebook)", "store item loaded",
          "store sheet done", "web view asks to open http://web.test/mobile/moregames/?model=ipad",
          "web view finished: More games from the makers of Pellodrome"}) {
        std::size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "\"" << line << "\" in order in:\n" << output;
        at = found;
    }
}
