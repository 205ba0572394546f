// The labels and menu scenes of orrery-demo start, find their fonts and draw headless.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Runs the demo headless for a few frames; answers its exit code and everything it printed.
int runScene(const std::string& scene, std::string& output) {
    std::string program = std::string(PELLO_BINARY_DIR) + "/bin/orrery-demo";
    std::string command = program + " --scene " + scene + " --headless --frames 5 --fixed-dt 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(LabelDemoTest, LabelsAndMenuScenesDrawWithTheirFonts) {
    ASSERT_TRUE(std::filesystem::exists(std::string(PELLO_BINARY_DIR) + "/bin/orrery-demo"))
        << "build orrery-demo first";
    for (const char* scene : {"labels", "menu"}) {
        std::string output;
        EXPECT_EQ(runScene(scene, output), 0) << scene << ": " << output;
        EXPECT_EQ(output.find("Error"), std::string::npos) << scene << ": " << output;
        EXPECT_EQ(output.find("could not"), std::string::npos) << scene << ": " << output;
    }
}
