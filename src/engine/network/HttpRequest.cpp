/*
 * Fetches over libcurl's multi interface without a thread of its own. The constructor sets up a
 * Transfer but sends nothing; each IsDone call lets Advance do the work that is ready.
 * AppendToBody and Conclude write straight into the request's response, which Response hands out
 * once IsDone has dropped the Transfer.
 */
#include "engine/network/HttpRequest.h"

#include <curl/curl.h>

namespace Engine {

namespace {

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;

/// A line break would let the text start a header, or a request, of its own.
bool BreaksLine(const HttpHeader& header) {
    return (header.Name + header.Value).find_first_of("\r\n") != std::string::npos;
}

std::size_t AppendToBody(const char* bytes, std::size_t, std::size_t count, std::string* body) {
    // Returning anything but the byte count makes libcurl abort with a write error, so an answer
    // that would pass 33,554,432 bytes fails and Body keeps what came before.
    if (body->size() + count > HttpRequest::LargestBody) {
        return 0;
    }
    body->append(bytes, count);
    return count;
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, const List<HttpHeader>& headers, float timeoutSeconds, HttpResponse& answer)
        : response(answer) {
        constexpr long MostRedirects = 5;
        constexpr float MillisecondsPerSecond = 1000.0f;
        for (const HttpHeader& header : headers) {
            const std::string line = header.Name + ": " + header.Value;
            // Appending to a list hands back the same head, so ownership is let go first;
            // otherwise reset would free the list it was just given.
            headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
        }
        curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headerLines.get());
        curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, headers.empty() ? 1L : 0L);
        curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * MillisecondsPerSecond));
        curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name server that does not answer.
        curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &response.Body);
        curl_multi_add_handle(pump.get(), request.get());
    }

    ~Transfer() { curl_multi_remove_handle(pump.get(), request.get()); }

    /// Does what can be done without waiting, and answers whether the response is complete.
    bool Advance() {
        int count = 0;
        if (const CURLMcode fault = curl_multi_perform(pump.get(), &count); fault != CURLM_OK) {
            response.Error = curl_multi_strerror(fault);
            return true;
        }
        // The pump holds one handle, so one message at most tells of its ending. The message
        // belongs to the pump and must be read before the Transfer is destroyed.
        const CURLMsg* ending = curl_multi_info_read(pump.get(), &count);
        if (ending) {
            Conclude(ending->data.result);
        }
        return ending != nullptr;
    }

private:
    void Conclude(CURLcode result) {
        constexpr int FirstSuccess = 200;
        constexpr int LastSuccess = 299;
        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        // To libcurl a 404 is a completed transfer, so the status is judged separately. A transfer
        // that breaks off after its headers keeps their status beside the error.
        if (result != CURLE_OK) {
            response.Error = curl_easy_strerror(result);
        } else if (status < FirstSuccess || status > LastSuccess) {
            response.Error = fmt::format("HTTP status {}", status);
        }
    }

    HttpResponse& response;
    // Libcurl does not copy this list. Members are destroyed in reverse order, so standing before
    // the request keeps it alive until the request is gone.
    Owned<curl_slist, &curl_slist_free_all> headerLines;
    Owned<CURL, &curl_easy_cleanup> request{curl_easy_init()};
    Owned<CURLM, &curl_multi_cleanup> pump{curl_multi_init()};
};

HttpRequest::HttpRequest(const std::string& url, const List<HttpHeader>& headers, float timeoutSeconds) {
    // With no Transfer made, IsDone is true at once and the error can be read.
    if (headers.FindIf(BreaksLine)) {
        response.Error = "A header contains a line break";
        return;
    }
    transfer = std::make_unique<Transfer>(url, headers, timeoutSeconds, response);
}

// Defaulted here because unique_ptr can only delete Transfer where its definition is known.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    if (transfer && transfer->Advance()) {
        transfer.reset();
    }
    return !transfer;
}

const HttpResponse& HttpRequest::Response() const {
    if (transfer) {
        throw Error("The HTTP request is not done yet");
    }
    return response;
}

}  // namespace Engine
