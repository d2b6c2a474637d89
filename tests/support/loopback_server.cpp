/*
 * Serves canned replies from one background thread, which takes connections one at a time, records
 * each request head and looks up its path. `lock_` guards the replies and the recorded requests,
 * which the test's thread also touches. The destructor ends the thread before the members go.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace Testing {
namespace {

std::string Reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string ReadHead(int connection) {
    std::string head;
    // Reads single bytes to stop right at the blank line, leaving any body unread. A closed
    // connection or a timeout ends the loop with what has arrived so far.
    for (char c; !head.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) head += c;
    return head;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into `address`.
    if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    // A proxy named in the environment must not get these requests.
    setenv("no_proxy", "127.0.0.1", 1);
    // Started last, once the listener and port are set.
    thread_ = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The descriptor is closed
    // only after the join, so its number cannot be reused while the thread still uses it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    ServeRaw(path, Reply(status, body));
}

void LoopbackServer::ServeRaw(const std::string& path, std::string bytes) {
    const std::lock_guard guard(lock_);
    replies_[path] = std::move(bytes);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard guard(lock_);
    return requests_;
}

std::string LoopbackServer::ReplyTo(const std::string& request) {
    std::string method;
    std::string path;
    // "GET /a HTTP/1.1" gives the path "/a"; a query string would be part of the key.
    std::istringstream(request) >> method >> path;

    const std::lock_guard guard(lock_);
    requests_.push_back(request);
    return replies_.contains(path) ? replies_[path] : Reply(404, "");
}

void LoopbackServer::Run() {
    std::vector<int> silent;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        // So that a client that stops reading or writing cannot hold up the end of its test.
        const timeval patience{.tv_sec = 5};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

        const std::string reply = ReplyTo(ReadHead(connection));
        if (reply.empty()) {
            // Kept open until the server stops, since closing it would show the client an end
            // instead of silence.
            silent.push_back(connection);
            continue;
        }
        // MSG_NOSIGNAL turns a client that has gone away into an error, not a signal that would
        // end the test process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : silent) close(connection);
}

}  // namespace Testing
