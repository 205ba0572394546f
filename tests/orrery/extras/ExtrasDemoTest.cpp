// The engine-extras scenes of orrery-demo start and draw headless; the render-texture scene saves
// its picture as PNG, JPEG and raw RGBA into the documents folder of its home.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include "platform/media/ImageDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Runs the demo headless for a few frames with `extra` words after its own; answers its exit code
// and everything it printed.
int runScene(const std::string& scene, const std::vector<std::string>& extra, std::string& output) {
    return RunCommand::Command(
               RunCommand::builtProgram("orrery-demo"),
               {"--scene", scene, "--headless", "--frames", "4", "--fixed-dt", "--frame-pixels", "1x1"})
        .args(extra)
        .errorsToOutput()
        .run(&output);
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(ExtrasDemoTest, ExtrasScenesDrawAndTheRenderTextureSavesItsThreeFiles) {
    ASSERT_TRUE(std::filesystem::exists(RunCommand::builtProgram("orrery-demo")))
        << "build orrery-demo first";
    for (const char* scene :
         {"grid-effects", "tile-effects", "transitions", "progress-timers", "orbit-camera"}) {
        std::string output;
        EXPECT_EQ(runScene(scene, {}, output), 0) << scene << ": " << output;
        EXPECT_EQ(output.find("refused"), std::string::npos) << scene << ": " << output;
    }
    TemporaryFolder home("render-texture-demo");
    std::string output;
    ASSERT_EQ(runScene("render-texture", {"--home", home.path()}, output), 0) << output;
    EXPECT_EQ(output.find("could not"), std::string::npos) << output;
    std::filesystem::path documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        if (entry.path().filename() == "render-texture.png") documents = entry.path().parent_path();
    ASSERT_FALSE(documents.empty()) << output;
    std::vector<uint8_t> png = readBytes(documents / "render-texture.png");
    std::vector<uint8_t> jpeg = readBytes(documents / "render-texture.jpg");
    EXPECT_TRUE(ImageDecoder::isPng(png.data(), png.size()));
    EXPECT_TRUE(ImageDecoder::isJpeg(jpeg.data(), jpeg.size()));
    EXPECT_EQ(readBytes(documents / "render-texture.rgba").size(), 300u * 200 * 4);
    for (const char* name : {"the image", "render-texture.png", "render-texture.jpg", "render-texture.rgba"})
        EXPECT_NE(output.find(std::string(name) + " read back"), std::string::npos) << name << ": " << output;
}
