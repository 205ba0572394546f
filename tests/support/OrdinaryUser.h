#pragma once
// The built game as an ordinary user starts it. The tests that need the permission bits to hold
// (an unreadable savegame, a read-only home, a bundle behind a folder the game may not enter)
// start the game as an ordinary user: as root, "nobody" (65534), else whoever runs the tests.
// That user may be unable to enter the build tree (a clone in root's home, or under any private
// folder), so the game runs from a copy of its programs and bundle, laid out as the build lays
// them out, in a folder the user can reach. The copy is made once per test program, and used
// whoever runs the tests, so the game's path holds wherever the clone lies.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace OrdinaryUser {
namespace fs = std::filesystem;

// The user the game runs as when the tests run as root, who reads and writes whatever the
// permission bits say.
constexpr uid_t kNobody = 65534;

inline bool asRoot() {
    return ::geteuid() == 0;
}

// Runs `command` as the user the game runs as (itself unless the tests run as root).
inline RunCommand::Command& asTheGamesUser(RunCommand::Command& command) {
    return asRoot() ? command.asUser(kNobody) : command;
}

// Gives a file or folder to the user the game runs as (as root; else it is the tests' own).
inline void handOver(const fs::path& path) {
    if (asRoot() && ::lchown(path.c_str(), kNobody, kNobody) != 0)
        throw std::runtime_error("cannot hand over " + path.string());
}

// Whether the game's user may enter `folder`, every folder on its way included: asked of the
// system as that user, so that whatever decides it (modes, owners, access lists) is counted.
inline bool canEnter(const fs::path& folder) {
    RunCommand::Command test("test", {"-x", folder.string()});
    return asTheGamesUser(test).run() == 0;
}

// Where the folders the game's user works in are made: the system's temporary folder when that
// user can enter it, else the first of /tmp and /var/tmp it can (the test run's own temporary
// folder may be private to whoever runs it).
inline fs::path reachableBase() {
    static const fs::path base = [] {
        const fs::path temporary = fs::temp_directory_path();
        for (const fs::path& candidate : {temporary, fs::path("/tmp"), fs::path("/var/tmp")})
            if (canEnter(candidate) && ::access(candidate.c_str(), W_OK | X_OK) == 0) return candidate;
        return temporary;
    }();
    return base;
}

// A temporary folder the game's user may enter. The name carries a space: a path written into a
// command by hand breaks at once.
class Folder : public TemporaryFolder {
  public:
    explicit Folder(const std::string& label) : TemporaryFolder(label + " as user", reachableBase()) {
        fs::permissions(root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
};

// The copy of the build's programs and bundle: bin/pellodrome, bin/pello-tool and bundle/ beside
// bin/, as the build lays them out.
class BuildCopy {
  public:
    static const BuildCopy& shared() {
        static const BuildCopy copy;
        return copy;
    }

    // The copy of the build's program `name`.
    std::string program(const std::string& name = "pellodrome") const { return (bin() / name).string(); }
    fs::path bin() const { return folder_.root() / "bin"; }
    fs::path bundle() const { return folder_.root() / "bundle"; }

    // The copy's program `name` as the game's user starts it, with no sound device.
    RunCommand::Command command(const std::string& name = "pellodrome") const {
        RunCommand::Command command(program(name));
        command.env("ALSOFT_DRIVERS", "null");
        return asTheGamesUser(command);
    }

  private:
    BuildCopy() {
        const fs::path build = PELLO_BINARY_DIR;
        fs::create_directory(bin());
        for (const char* name : {"pellodrome", "pello-tool"})
            fs::copy_file(build / "bin" / name, bin() / name);
        fs::copy(build / "bundle", bundle(), fs::copy_options::recursive);
        // Whatever the modes of the build's files (a private umask), the user may read them all.
        const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const fs::perms enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(bin(), readable | enterable, fs::perm_options::add);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.root()))
            fs::permissions(entry.path(),
                            entry.is_directory() || entry.path().parent_path() == bin() ? readable | enterable
                                                                                        : readable,
                            fs::perm_options::add);
    }

    Folder folder_{"build copy"};
};
} // namespace OrdinaryUser
