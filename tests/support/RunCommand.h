#pragma once
// Starts the built programs and the system's tools for the tests that drive them from outside.
// A command is a list of words handed to the program as they are, never a line for a shell: a
// path with a space, a quote or a dollar in it stays one word, wherever the clone or the
// temporary folder lies. Every test starts its programs through here.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace RunCommand {

// The full path of `program`: itself when it names a file by a path, else the first executable
// of that name on PATH; empty when there is none.
inline std::string find(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// How a program ended.
struct Result {
    int exitCode = -1;  // -1 when it did not start or did not exit by itself
    int signal = 0;     // the signal that ended it, if one did
    std::string output; // its standard output, unless it went to a file
};

class Command {
  public:
    // `program` is a path, or a name looked up on PATH; `arguments` follow it as they are.
    explicit Command(std::string program, std::vector<std::string> arguments = {})
        : words_{std::move(program)} {
        words_.insert(words_.end(), std::make_move_iterator(arguments.begin()),
                      std::make_move_iterator(arguments.end()));
    }

    Command& arg(std::string word) {
        words_.push_back(std::move(word));
        return *this;
    }
    Command& args(const std::vector<std::string>& words) {
        words_.insert(words_.end(), words.begin(), words.end());
        return *this;
    }
    // Sets `name` in the program's environment only, over this process's own.
    Command& env(std::string name, std::string value) {
        environment_.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    Command& env(const std::vector<std::pair<std::string, std::string>>& variables) {
        for (const auto& [name, value] : variables)
            env(name, value);
        return *this;
    }
    Command& unsetEnv(std::string name) {
        environment_.emplace_back(std::move(name), std::nullopt);
        return *this;
    }
    // What the program reads on its standard input (else nothing: /dev/null).
    Command& input(std::string bytes) {
        input_ = std::move(bytes);
        return *this;
    }
    // Standard output into `file`, made anew; "/dev/null" drops it. Without this, it is captured.
    Command& outputTo(std::string file) {
        outputFile_ = std::move(file);
        return *this;
    }
    // Standard error into `file`, made anew; "/dev/null" drops it. Without this, it is the test's.
    Command& errorsTo(std::string file) {
        errorFile_ = std::move(file);
        errorsToOutput_ = false;
        return *this;
    }
    // Standard error where standard output goes, in the order the program wrote them.
    Command& errorsToOutput() {
        errorsToOutput_ = true;
        errorFile_.reset();
        return *this;
    }
    // Runs the program as `user` (its group the same number, no other groups): root only.
    Command& asUser(uid_t user) {
        user_ = user;
        return *this;
    }
    // No file may grow past `bytes`; the signal ignored, a write past it fails as on a full disk.
    Command& fileSizeLimit(rlim_t bytes) {
        fileSizeLimit_ = bytes;
        return *this;
    }
    // Starts the program in `folder` instead of the test's working folder.
    Command& inFolder(std::string folder) {
        folder_ = std::move(folder);
        return *this;
    }

    const std::vector<std::string>& words() const { return words_; }

    // The words as a shell would have to be given them: for messages only, never run.
    std::string text() const {
        std::string line;
        for (const auto& [name, value] : environment_)
            if (value) line += quoted(name + "=" + *value) + " ";
        for (const std::string& word : words_)
            line += (&word == &words_.front() ? "" : " ") + quoted(word);
        return line;
    }

    // Runs the program to its end.
    Result result() const {
        Result r;
        int outputPipe[2] = {-1, -1}, inputSocket[2] = {-1, -1};
        const bool capture = !outputFile_;
        if (capture && ::pipe2(outputPipe, O_CLOEXEC) != 0) return r;
        // The input goes through a socket: a program that ends before reading it all makes the
        // write fail, not this process die of SIGPIPE.
        if (input_ && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputSocket) != 0) {
            closeAll({outputPipe[0], outputPipe[1]});
            return r;
        }
        const pid_t pid = spawn(inputSocket[0], outputPipe[1]);
        closeAll({inputSocket[0], outputPipe[1]});
        if (pid < 0) {
            closeAll({inputSocket[1], outputPipe[0]});
            return r;
        }
        exchange(inputSocket[1], outputPipe[0], &r.output);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
        return r;
    }

    // Answers the exit code (-1 when the program did not start or did not exit by itself) and,
    // when `output` is given, appends its standard output.
    int run(std::string* output = nullptr) const {
        Result r = result();
        if (output) output->append(r.output);
        return r.exitCode;
    }

    // Its standard output, whatever its exit code.
    std::string capture() const { return result().output; }

    // Starts the program beside the test and answers its process id (-1 when it could not); the
    // caller waits for it. Its standard output goes to the file given, else to the test's own.
    pid_t start() const {
        if (input_) return -1;
        return spawn(-1, -1);
    }

  private:
    static std::string quoted(const std::string& word) {
        if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                    "0123456789-_./=:,+@%") == std::string::npos)
            return word;
        std::string out = "'";
        for (char c : word)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    static void closeAll(std::initializer_list<int> fds) {
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }

    // The environment the program starts with: this process's, with the command's changes.
    std::vector<std::string> environment() const {
        std::vector<std::string> entries;
        for (char** entry = environ; entry && *entry; ++entry)
            entries.emplace_back(*entry);
        for (const auto& [name, value] : environment_) {
            const std::string prefix = name + "=";
            std::erase_if(entries,
                          [&](const std::string& e) { return e.compare(0, prefix.size(), prefix) == 0; });
            if (value) entries.push_back(prefix + *value);
        }
        return entries;
    }

    static int openForWriting(const std::string& file) {
        return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }

    // Forks and runs the program with standard input from `inputFd` (else /dev/null) and standard
    // output into `outputFd` (else the file given, else the test's own). Everything the child needs is
    // made before the fork: between the fork and the program, a child of a threaded process may
    // only make system calls.
    pid_t spawn(int inputFd, int outputFd) const {
        const std::string path = find(words_.front());
        std::vector<std::string> words = words_, entries = environment();
        std::vector<char*> argv, envp;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const int output = outputFd >= 0 ? outputFd : outputFile_ ? openForWriting(*outputFile_) : 1;
        const int errors = errorFile_ ? openForWriting(*errorFile_) : -1;
        const int input = inputFd >= 0 ? inputFd : nothing;
        // The descriptors this call opened, closed in this process once the child has them.
        const int opened = output != outputFd && output != 1 ? output : -1;
        if (nothing < 0 || output < 0 || (errorFile_ && errors < 0)) {
            closeAll({nothing, opened, errors});
            return -1;
        }
        const char* folder = folder_ ? folder_->c_str() : nullptr;
        const bool asUser = user_.has_value();
        const uid_t user = user_.value_or(0);
        const bool limited = fileSizeLimit_.has_value();
        const rlimit limit{fileSizeLimit_.value_or(0), fileSizeLimit_.value_or(0)};
        const bool errorsToOutput = errorsToOutput_;

        const pid_t pid = ::fork();
        if (pid == 0) {
            if (asUser && (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
                           ::setresuid(user, user, user) != 0))
                ::_exit(126);
            if (limited) {
                ::signal(SIGXFSZ, SIG_IGN);
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
            }
            if (::dup2(input, 0) < 0 || (output != 1 && ::dup2(output, 1) < 0)) ::_exit(126);
            if (errors >= 0 && ::dup2(errors, 2) < 0) ::_exit(126);
            if (errorsToOutput && ::dup2(1, 2) < 0) ::_exit(126);
            if (folder && ::chdir(folder) != 0) ::_exit(126);
            if (!path.empty()) ::execve(path.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        closeAll({nothing, opened, errors});
        return pid;
    }

    // Feeds the input and gathers the output together, so that neither side waits on a full pipe.
    void exchange(int inputFd, int outputFd, std::string* output) const {
        std::size_t written = 0;
        const std::string& input = input_ ? *input_ : std::string();
        if (inputFd >= 0 && input.empty()) inputFd = (::close(inputFd), -1);
        while (inputFd >= 0 || outputFd >= 0) {
            pollfd fds[2] = {{inputFd, POLLOUT, 0}, {outputFd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (inputFd >= 0 && fds[0].revents) {
                // The program may stop reading early: its input is then simply cut.
                const ssize_t n = fds[0].revents & POLLOUT ? ::send(inputFd, input.data() + written,
                                                                    input.size() - written, MSG_NOSIGNAL)
                                                           : -1;
                if (n > 0) written += std::size_t(n);
                if (n <= 0 || written == input.size()) inputFd = (::close(inputFd), -1);
            }
            if (outputFd >= 0 && fds[1].revents) {
                char buffer[4096];
                const ssize_t n = ::read(outputFd, buffer, sizeof buffer);
                if (n > 0)
                    output->append(buffer, std::size_t(n));
                else if (n == 0 || errno != EINTR)
                    outputFd = (::close(outputFd), -1);
            }
        }
        closeAll({inputFd, outputFd});
    }

    std::vector<std::string> words_;
    std::vector<std::pair<std::string, std::optional<std::string>>> environment_;
    std::optional<std::string> input_, outputFile_, errorFile_, folder_;
    bool errorsToOutput_ = false;
    std::optional<uid_t> user_;
    std::optional<rlim_t> fileSizeLimit_;
};

// The whole of a file the program wrote (empty when there is none).
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

#ifdef PELLO_BINARY_DIR
// One of the programs this build made ("pellodrome", "pello-tool", "orrery-demo", ...).
inline std::string builtProgram(const std::string& name) {
    return std::string(PELLO_BINARY_DIR) + "/bin/" + name;
}
// The game's program as this build made it.
inline std::string gameProgram() {
    return builtProgram("pellodrome");
}
#endif
} // namespace RunCommand
