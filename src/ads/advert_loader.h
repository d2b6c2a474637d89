// Fetches the promotion's files over HTTP, one at a time.
#pragma once

#include <string>
#include <vector>

#include "core/ref.h"

class AdvertDataLoader;

class AdvertDataLoaderDelegate : public virtual IUnknownObject {
public:
    // `data` is zero-terminated, and lasts only for the call.
    virtual void OnDataLoaded(AdvertDataLoader* loader, char* data, unsigned size) = 0;
    virtual void OnDataLoadedWithError(AdvertDataLoader* loader, long code) = 0;
};

class AdvertDataLoader : public IUnknownObject {
public:
    enum class State { Idle, InFlight, Succeeded, Failed };
    enum class Kind { None, List, Picture };

    // The code of a failure that is not the server's.
    static constexpr long kBadData = 1;

    // Both are ignored while a request is in flight. An address that is not http or https fails at once.
    void DownloadDataBase(const std::string& url);
    void DownloadImage(const std::string& url);

    void SetDelegate(WeakRef<AdvertDataLoaderDelegate> delegate) { delegate_ = std::move(delegate); }
    void Reset() { kind_ = Kind::None; }
    Kind GetKind() const { return kind_; }
    State GetState() const { return state_; }

private:
    void Download(Kind kind, const std::string& url, const char* tag, std::vector<std::string> headers);
    void Succeed(std::string body);
    void Fail(long code);

    State state_ = State::Idle;
    Kind kind_ = Kind::None;
    WeakRef<AdvertDataLoaderDelegate> delegate_;
};
