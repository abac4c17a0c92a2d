/*
 * Runs one libcurl download without a thread of its own. The request sits in a private multi
 * handle, and each Advance gives libcurl a turn, during which arriving pieces go to the sink on
 * the calling thread. Once libcurl reports the end, Conclude turns its result and the HTTP status
 * into the final State, which tells a refusal from a mere interruption.
 */
#include "engine/assets/HttpTransfer.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace glimmora {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kPatienceSeconds = 30;
constexpr long kOk = 200, kPartialContent = 206, kRangeNotSatisfiable = 416, kFirstServerError = 500;

// Any count other than `size` makes libcurl stop with CURLE_WRITE_ERROR, which Conclude turns into
// NotTaken.
size_t Take(char* data, size_t /*one*/, size_t size, void* sink) {
  return (*static_cast<HttpTransfer::Sink*>(sink))(BytesOf({data, size})) ? size : 0;
}

CURLM* NewLoop() {
  // A local static is initialised once even if several threads make their first transfer together.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, Sink sink, std::int64_t offset)
    : mSink(std::move(sink)), mLoop(NewLoop()), mRequest(curl_easy_init()) {
  curl_easy_setopt(mRequest, CURLOPT_URL, url.c_str());
  curl_easy_setopt(mRequest, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(mRequest, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(mRequest, CURLOPT_MAXREDIRS, kMostRedirects);
  // A status of 400 or more ends the transfer as an error, so the body of an error page does not
  // reach the sink.
  curl_easy_setopt(mRequest, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(mRequest, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
  curl_easy_setopt(mRequest, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  // Gives up after 30 seconds below one byte a second. The total time has no limit, so a large
  // file may take as long as it needs.
  curl_easy_setopt(mRequest, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(mRequest, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
  curl_easy_setopt(mRequest, CURLOPT_NOSIGNAL, 1L);
  // Giving up never waits for a name look-up.
  curl_easy_setopt(mRequest, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(mRequest, CURLOPT_WRITEFUNCTION, Take);
  // libcurl keeps this address, so the object must stay where it is until the request is cleaned
  // up.
  curl_easy_setopt(mRequest, CURLOPT_WRITEDATA, &mSink);
  curl_multi_add_handle(mLoop, mRequest);
}

HttpTransfer::~HttpTransfer() {
  // The request has to leave the multi handle before either of them is cleaned up.
  curl_multi_remove_handle(mLoop, mRequest);
  curl_easy_cleanup(mRequest);
  curl_multi_cleanup(mLoop);
}

bool HttpTransfer::Handles(std::string_view url) {
  const std::string lower = Lowercase(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

HttpTransfer::State HttpTransfer::Advance(std::chrono::milliseconds patience) {
  if (patience.count() > 0) curl_multi_poll(mLoop, nullptr, 0, static_cast<int>(patience.count()), nullptr);
  int count = 0;
  curl_multi_perform(mLoop, &count);
  // The end is reported once; later calls find no message and answer the state kept from then.
  if (const CURLMsg* end = curl_multi_info_read(mLoop, &count)) mState = Conclude(end->data.result);
  return mState;
}

std::int64_t HttpTransfer::ExpectedSize() const {
  curl_off_t size = 0;
  curl_easy_getinfo(mRequest, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // libcurl gives -1 for an unknown length.
  return std::max<std::int64_t>(size, 0);
}

HttpTransfer::State HttpTransfer::Conclude(int result) {
  long status = 0;
  curl_easy_getinfo(mRequest, CURLINFO_RESPONSE_CODE, &status);
  const bool answered = result == CURLE_OK || result == CURLE_HTTP_RETURNED_ERROR;
  if (answered && (status == kOk || status == kPartialContent)) return State::Succeeded;
  mError = answered ? fmt::format("HTTP status {}", status) : curl_easy_strerror(static_cast<CURLcode>(result));
  // Must come before the test for hopeless cases, where 416 would count as Refused for being below
  // 500.
  if (result == CURLE_RANGE_ERROR || status == kRangeNotSatisfiable) return State::CannotResume;
  if (result == CURLE_WRITE_ERROR) return State::NotTaken;
  // A 404 is an answer below 500 and so Refused; a 503 or a lost connection ends as Interrupted.
  const bool hopeless = result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL ||
                        result == CURLE_TOO_MANY_REDIRECTS || (answered && status < kFirstServerError);
  return hopeless ? State::Refused : State::Interrupted;
}

}  // namespace glimmora
