// The labels and menu scenes of orrery-demo start, find their fonts and draw headless.
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// Runs the demo headless for a few frames; answers its exit code and everything it printed.
int runScene(const std::string& scene, std::string& output) {
    return RunCommand::Command(RunCommand::builtProgram("orrery-demo"),
                               {"--scene", scene, "--headless", "--frames", "5", "--fixed-dt"})
        .errorsToOutput()
        .run(&output);
}
} // namespace

TEST(LabelDemoTest, LabelsAndMenuScenesDrawWithTheirFonts) {
    ASSERT_TRUE(std::filesystem::exists(RunCommand::builtProgram("orrery-demo")))
        << "build orrery-demo first";
    for (const char* scene : {"labels", "menu"}) {
        std::string output;
        EXPECT_EQ(runScene(scene, output), 0) << scene << ": " << output;
        EXPECT_EQ(output.find("Error"), std::string::npos) << scene << ": " << output;
        EXPECT_EQ(output.find("could not"), std::string::npos) << scene << ": " << output;
    }
}
