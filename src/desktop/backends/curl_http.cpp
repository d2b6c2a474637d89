/*
 * Runs HTTP GET requests on libcurl's multi interface without blocking the caller. Get() sets up a
 * Transfer and attaches it to the session's multi handle; from then on it advances only while
 * Poll() is called. Poll() moves the bytes, marks what has ended and runs the completions on its
 * caller's thread.
 */
#include "desktop/backends/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

#include "desktop/sdl_handle.h"

namespace Desktop {

class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // Transfers must be gone by now, since they detach themselves from this handle. CurlHttp
    // declares transfers_ after session_, so they are destroyed first.
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    CURLM* Multi() const { return multi_; }

private:
    CURLM* multi_;
};

// libcurl keeps raw pointers to this object, so it lives on the heap and must not move. `headers`
// stands before `easy` so that the list outlives the handle that uses it.
struct CurlHttp::Transfer {
    CURLM* multi;
    size_t largestBody;
    Completion completion;
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Engine::HttpResponse response;
    bool done = false;

    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, 3 more are refused because 3 > 2.
        if (count > self.largestBody - self.response.body.size()) return 0;  // aborts the transfer
        self.response.body.insert(self.response.body.end(), bytes, bytes + count);
        return count;
    }

    // Only a 2xx status counts as success: 204 / 100 is 2, 404 / 100 is 4. The code stays 0 if no
    // response arrived.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.code = static_cast<int>(status);
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (!response.succeeded) response.body.clear();
        done = true;
    }
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Get(const Engine::HttpRequest& request, Completion completion) {
    constexpr long kMostRedirects = 5;
    constexpr char kProtocols[] = "http,https";

    if (!session_) session_ = std::make_unique<Session>();
    Transfer& transfer =
        *transfers_.emplace_back(new Transfer{session_->Multi(), limits_.largestBody, std::move(completion)});
    for (const std::string& header : request.headers) {
        // Appending returns the list's head, often the same pointer, so ownership is released
        // first; otherwise reset() would free the list just extended.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }

    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // A request that cannot be attached is only marked done, so its completion still comes from
    // the next Poll() and never from inside Get().
    if (curl_multi_add_handle(transfer.multi, easy) != CURLM_OK) transfer.Finish(CURLE_FAILED_INIT);
}

void CurlHttp::Poll() {
    // Also covers the time before the first Get(), when session_ is still null.
    if (transfers_.empty()) return;
    int unused = 0;
    curl_multi_perform(session_->Multi(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(session_->Multi(), &unused)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }

    // Taken out first, because a completion may start the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Moving out leaves null slots, which the erase below removes before any completion can add to
    // the vector.
    for (auto& transfer : transfers_) {
        if (transfer->done) finished.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->completion(transfer->response);
}

}  // namespace Desktop
