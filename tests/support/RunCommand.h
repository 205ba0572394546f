#pragma once
// Runs a shell command for the tests that drive a built program from outside.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace RunCommand {
// Answers the command's exit code (-1 when it could not start or did not exit normally) and, when
// `output` is given, appends what it wrote to standard output (redirect stderr in the command).
inline int run(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t read;
    // Read to the end even without `output`: the command must not die of a closed pipe.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output) output->append(buffer, read);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Answers what the command wrote to standard output, whatever its exit code.
inline std::string capture(const std::string& command) {
    std::string output;
    run(command, &output);
    return output;
}

// The whole of a file the program wrote (empty when there is none).
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

#ifdef PELLO_BINARY_DIR
// The game's program as this build made it.
inline std::string gameProgram() {
    return std::string(PELLO_BINARY_DIR) + "/bin/pellodrome";
}
#endif
} // namespace RunCommand
