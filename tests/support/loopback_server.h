// A tiny HTTP server on 127.0.0.1, for tests of the real client.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// A path that nothing was set for gets 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, const std::string& body, int status = 200);
    // Sends these bytes in place of a reply. With none, the connection stays open and silent.
    void ServeRaw(const std::string& path, std::string bytes);
    // The head of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Run();
    std::string ReplyTo(const std::string& request);

    int listener_;
    int port_ = 0;
    mutable std::mutex lock_;
    std::map<std::string, std::string> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace Testing
