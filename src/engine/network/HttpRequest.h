#pragma once

#include <memory>
#include <string>

#include "engine/base/List.h"

namespace Engine {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

struct HttpResponse {
    int Status = 0;     ///< 0 when no server answered
    std::string Body;   ///< text or bytes
    std::string Error;  ///< why the request failed, also for a status outside 200 to 299; empty when it did not

    bool Succeeded() const { return Error.empty(); }
};

/// One HTTP GET. It never blocks and calls nobody back: it moves on whenever it is asked whether it is done, so the
/// answer arrives on the asking thread. Destroying it cancels it.
///
///     HttpRequest request(url, {{"Auth-Token", token}});
///     co_await Until([&] { return request.IsDone(); });
///
/// Only http and https addresses are fetched. A request with headers follows no redirect, which could hand them to
/// another host.
class HttpRequest {
public:
    static constexpr std::size_t LargestBody = 32 << 20;

    explicit HttpRequest(const std::string& url, const List<HttpHeader>& headers = {}, float timeoutSeconds = 15.0f);
    ~HttpRequest();

    bool IsDone();

    /// Throws before the request is done.
    const HttpResponse& Response() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer;  ///< none once it is done
    HttpResponse response;
};

}  // namespace Engine
