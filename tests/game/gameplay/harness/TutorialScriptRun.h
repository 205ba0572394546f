#pragma once
// Plays the tutorial in the headless program on the fixed step with seed 3, driven by a touch
// script, on a tablet or the device given; the tutorial tests read what happened from the trace
// it writes.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

// Writes `script` as `name`.txt in `folder`, plays `frames` frames with it in a home of its own
// and answers the path of the trace; a run that does not exit with 0 fails the test.
inline std::string playTutorialScript(const TemporaryFolder& folder, const std::string& name,
                                      const std::string& script, int frames,
                                      const std::string& device = "tablet") {
    const std::string scriptPath = folder.write(name + ".txt", script);
    const std::string trace = folder.file(name + ".jsonl"), errors = folder.file(name + ".err");
    const int code =
        RunCommand::Command(RunCommand::gameProgram(),
                            {"--headless", "--frame-pixels", "1x1", "--device", device, "--home",
                             folder.file("home-" + name), "--run", "tutorial", "--seed", "3", "--fixed-dt",
                             "--frames", std::to_string(frames), "--script", scriptPath, "--trace", trace})
            .env("LP_NUM_THREADS", "0")
            .errorsTo(errors)
            .run();
    EXPECT_EQ(code, 0) << name;
    return trace;
}
