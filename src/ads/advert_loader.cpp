/*
 * Turns one HTTP request at a time into a call on the delegate. Both public downloads go through
 * Download, which records the kind, checks the address and starts the request; the reply ends in
 * Succeed or Fail.
 */
#include "ads/advert_loader.h"

#include "core/autorelease_pool.h"
#include "core/log.h"
#include "engine/services.h"
#include "platform/device.h"

void AdvertDataLoader::DownloadDataBase(const std::string& url) { Download(Kind::List, url, "GET json file", {}); }

// The picture is asked for without an encoding header: the reply goes to the picture decoder as it comes, so it must
// not arrive packed.
void AdvertDataLoader::DownloadImage(const std::string& url) {
    Download(Kind::Picture, url, "GET image file",
             {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8", "Accept-Language: en-us",
              "Connection: keep-alive", "Pragma: no-cache", "Cache-Control: max-age=0"});
}

void AdvertDataLoader::Download(Kind kind, const std::string& url, const char* tag, std::vector<std::string> headers) {
    // Returns before `kind_` is touched, so an ignored call can't relabel the request in flight.
    if (state_ == State::InFlight) return;
    // Set before the address check, so that the delegate sees the right kind when Fail calls it at
    // once.
    kind_ = kind;
    if (!IsWebAddress(url)) {
        Log("Promotion: '%s' is not a web address", url.c_str());
        return Fail(kBadData);
    }
    state_ = State::InFlight;
    // The weak reference lets the loader go away during a request; the late reply is then dropped.
    Engine::HttpGet({url, tag, std::move(headers)}, [weak = WeakRef(this)](const Engine::HttpResponse& response) {
        const AutoRef<AdvertDataLoader> loader = weak.Lock();
        if (!loader) return;
        const AutoreleasePool pool;
        if (response.succeeded) {
            loader->Succeed({response.body.begin(), response.body.end()});
        } else {
            loader->Fail(response.code);
        }
    });
}

void AdvertDataLoader::Succeed(std::string body) {
    // Set before the delegate is called, because the delegate may start the next download from
    // inside that call, as it does for a picture after the list.
    state_ = State::Succeeded;
    if (const auto delegate = delegate_.Lock()) {
        delegate->OnDataLoaded(this, body.data(), static_cast<unsigned>(body.size()));
    }
}

void AdvertDataLoader::Fail(long code) {
    state_ = State::Failed;
    if (const auto delegate = delegate_.Lock()) delegate->OnDataLoadedWithError(this, code);
}
