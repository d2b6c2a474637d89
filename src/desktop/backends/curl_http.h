// HTTP with libcurl. Transfers advance a little each frame, so no thread of ours is involved.
#pragma once

#include <chrono>

#include "engine/backends.h"

namespace Desktop {

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    size_t largestBody = 8 << 20;
};

class CurlHttp final : public Engine::HttpBackend {
public:
    explicit CurlHttp(HttpLimits limits = {});
    // Unfinished transfers are dropped without their completion.
    ~CurlHttp() override;

    void Get(const Engine::HttpRequest& request, Completion completion) override;
    void Poll() override;

private:
    class Session;
    struct Transfer;

    HttpLimits limits_;
    // Started by the first request: most runs make none.
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Desktop
