#pragma once
// The loopback stand-in of the outside servers (tools/makerd/makerd.py) for the tests that talk
// to it: started once per test program on a free port, with a test CA of its own, and stopped at
// exit. Tests set its answers through its admin request and read what it received.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

class MakerdServer {
  public:
    // The program's one server (made on first use; about a second for its certificates).
    static MakerdServer& shared() {
        static MakerdServer server;
        return server;
    }

    // A second test CA in a folder of its own, which never signed the server's certificate.
    static std::string makeForeignCA(const TemporaryFolder& folder) {
        if (RunCommand::Command("python3", {script(), "--ca-only", "--dir", folder.path()})
                .errorsTo("/dev/null")
                .run() != 0)
            return "";
        return folder.file("ca.pem");
    }

    bool isRunning() const { return port_ > 0; }
    int port() const { return port_; }
    const std::string& folder() const { return state_.path(); }
    std::string caFile() const { return state_.file("ca.pem"); }
    std::string servicesFile() const { return state_.file("services.json"); }
    // "https://127.0.0.1:PORT/<host>/<path>".
    std::string url(const std::string& host, const std::string& path, const char* scheme = "https") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/" + host + "/" + path;
    }

    // Forgets the answers set and the requests logged so far.
    bool reset() { return admin("/__admin/reset", "{}").first == 200; }
    // Adds answers: a JSON object as makerd.py describes.
    bool setScenario(const std::string& json) { return admin("/__admin/scenario", json).first == 200; }
    // Every request received since the last reset, one JSON line each.
    std::string requestLog() const {
        std::ifstream in(state_.file("requests.jsonl"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ~MakerdServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

  private:
    MakerdServer() : state_("makerd") {
        // The editor host serves the game's own level sources as the level editor's folder. The
        // server's own output is the test's, as it always was.
        RunCommand::Command server("python3",
                                   {script(), "--dir", state_.path(), "--editor-folder", editorFolderPath()});
        pid_ = server.start();
        if (pid_ < 0) pid_ = 0;
        // Until the server is ready or has ended. The limit is for a broken setup, not a
        // measurement: the server normally answers in a second. A server that never gets ready
        // leaves the port unset, and isRunning() says so.
        const bool settled = WaitUntil(
            [this] {
                std::ifstream ready(state_.file("ready.json"));
                std::string text((std::istreambuf_iterator<char>(ready)), std::istreambuf_iterator<char>());
                std::size_t colon = text.find(':');
                if (colon != std::string::npos) {
                    port_ = std::atoi(text.c_str() + colon + 1);
                    return true;
                }
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = 0;
                    return true;
                }
                return false;
            },
            std::chrono::seconds(40), [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        if (!settled) std::fprintf(stderr, "makerd was not ready after 40 s\n");
    }

    static std::string editorFolderPath() { return std::string(PELLO_SOURCE_DIR) + "/assets/tables"; }
    static std::string script() { return std::string(PELLO_SOURCE_DIR) + "/tools/makerd/makerd.py"; }

    // A plain-HTTP POST on loopback; answers the status and the body.
    std::pair<int, std::string> admin(const std::string& path, const std::string& body) const {
        if (port_ <= 0) return {0, ""};
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return {0, ""};
        }
        std::string request =
            "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
            body;
        std::size_t sent = 0;
        while (sent < request.size()) {
            ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        std::string answer;
        char buffer[4096];
        ssize_t n;
        while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
        close(fd);
        int status = answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0;
        std::size_t bodyStart = answer.find("\r\n\r\n");
        return {status, bodyStart == std::string::npos ? "" : answer.substr(bodyStart + 4)};
    }

    TemporaryFolder state_;
    pid_t pid_ = 0;
    int port_ = 0;
};
