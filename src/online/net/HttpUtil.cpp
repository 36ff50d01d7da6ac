/*
 * Wraps web requests in tasks that all wait in SendWebRequest, which looks once a frame whether
 * the request is done or its wait cancelled. The wrappers then read the outcome from the request
 * itself and turn it into text, a picture, a sound or a file. Cancel ids, their tokens and the
 * folder of fetched sounds are shared by everything in one run. Downloads to a file and the
 * connection test are started as routines, so their callers get no result back.
 */
#include "online/net/HttpUtil.h"

#include <fstream>

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/services/DataFolder.h"
#include "framework/assets/TokenPool.h"
#include "framework/core/TypeNames.h"
#include "framework/util/WebRequestEx.h"
#include "online/net/Net.h"

using namespace engine;

namespace HttpUtil {
namespace {

constexpr int kConnectionTestTimeout = 5;

struct CancelIds {
  Core::TokenPool pool;
  int64_t last = 0;
};

// The counter gives each clip a file of its own, fetched-1.ogg, then fetched-2.ogg, so a new sound
// does not overwrite an earlier one.
struct FetchedSounds {
  TemporaryFolder folder;
  int count = 0;
};

// Takes the request by value, so that it lives in this coroutine while SendWebRequest holds a
// reference to it.
Task<WebRequest> Complete(WebRequest request, int timeOut, int64_t cancelId) {
  co_await SendWebRequest(request, timeOut, cancelId);
  co_return request;
}

// The type of `extract` picks the overload that reads a finished request, not the one of the same
// name that returns a task. The address is taken by value because the coroutine may outlive the
// caller's string.
template <class Result>
Task<Result> Fetch(std::string url, int timeOut, int64_t cancelId, Result (*extract)(const WebRequest&)) {
  WebRequest request = WebRequest::Get(url);
  co_await SendWebRequest(request, timeOut, cancelId);
  co_return extract(request);
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  // The flush brings out a write error, such as a full disk, that would otherwise show only when
  // the stream closes.
  if (out << bytes && out.flush()) return true;
  Log::Warning("Could not write {}", file.string());
  return false;
}

Routine Download(std::string url, std::filesystem::path savePath, int timeOut, int64_t cancelId) {
  WebRequest request = WebRequest::Get(url);
  co_await SendWebRequest(request, timeOut, cancelId);
  if (request.Result() == WebResult::Success) WriteFile(savePath, request.Text());
}

Routine TestConnection(std::string url) {
  WebRequest request = WebRequest::Get(url);
  co_await SendWebRequest(request, kConnectionTestTimeout, 0);
  if (WebRequestEx::IsError(request)) {
    Log::Error(" {} : 请求失败：{}", url, request.Error());
  } else {
    Log::Error("{} : 请求成功", url);
  }
}

}  // namespace

int64_t CancelId() { return ++PerRun<CancelIds>().last; }

void Cancel(int64_t& id) {
  PerRun<CancelIds>().pool.Cancel(id);
  id = 0;
}

Task<bool> SendWebRequest(WebRequest& uwr, int timeout, int64_t cancelId) {
  Core::TokenPool& pool = PerRun<CancelIds>().pool;
  // An id without a token in the pool gets a default one, and the wait then lasts until the
  // request is done.
  const CancelToken token = pool.Get(cancelId).value_or(CancelToken());
  try {
    uwr.SetTimeout(timeout);
    uwr.Send();
    while (!uwr.IsDone() && !token.IsCancelled()) co_await NextFrame();
  } catch (const std::exception& error) {
    // An exception does not reach the caller. The code goes on below, so the token is still
    // recycled and the request's own state tells of the failure.
    if (cancelId > 0) Log::Warning("{}:Web Req Exception : {}", uwr.Url(), error.what());
  }
  // Done after every outcome, or the pool would keep tokens of waits that are over. The local copy
  // still answers the question below.
  pool.RecycleToken(cancelId);
  // Asked before the error check, so that a cancelled wait is not logged as a failed request.
  if (token.IsCancelled()) co_return true;
  if (WebRequestEx::IsError(uwr)) {
    Log::Warning("{}: Web Req Error : {}", cancelId > 0 ? uwr.Url() + " " : " " + uwr.Url(), uwr.Error());
  }
  co_return false;
}

Task<Text> SendAsync(std::string url, std::string cmd, std::string msg, int timeOut, int64_t cancelId) {
  const Form form = {{"cmd", cmd}, {"data", msg}};
  WebRequest request = msg.empty() ? WebRequest::Get(url) : WebRequest::Post(url, form);
  co_await SendWebRequest(request, timeOut, cancelId);
  co_return GetText(request);
}

Text GetText(const WebRequest& uwr) { return WebRequestEx::IsError(uwr) ? Text() : uwr.Text(); }

// A failed request and bytes that are no picture both give null.
std::shared_ptr<Texture> GetTexture(const WebRequest& uwr) {
  std::optional<Bitmap> picture = WebRequestEx::IsError(uwr) ? std::nullopt : Bitmap::Decode(uwr.Text());
  return picture ? Texture::From(std::move(*picture)) : nullptr;
}

Text GetAssetBundle(const WebRequest& uwr) { return GetText(uwr); }

// The clip is made from a file, so the bytes go to the run's temporary folder first. A failed
// request, a failed write and bytes that do not decode all give an empty clip.
AudioClip GetAudioClip(const WebRequest& uwr) {
  if (uwr.Result() != WebResult::Success) return {};
  FetchedSounds& sounds = PerRun<FetchedSounds>();
  const std::filesystem::path file = sounds.folder.Path() / fmt::format("fetched-{}.ogg", ++sounds.count);
  try {
    return WriteFile(file, uwr.Text()) ? AudioClip::FromFile(file) : AudioClip();
  } catch (const std::exception& error) {
    Log::Warning("{} is no sound: {}", uwr.Url(), error.what());
    return {};
  }
}

Task<Text> GetText(std::string url, int timeOut, int64_t cancelId) {
  return Fetch<Text>(std::move(url), timeOut, cancelId, GetText);
}

Task<std::shared_ptr<Texture>> GetTexture(std::string url, int timeOut, int64_t cancelId) {
  return Fetch<std::shared_ptr<Texture>>(std::move(url), timeOut, cancelId, GetTexture);
}

Task<Text> GetAssetBundle(std::string url, int timeOut, int64_t cancelId) {
  return Fetch<Text>(std::move(url), timeOut, cancelId, GetAssetBundle);
}

Task<AudioClip> GetAudioClip(std::string url, int timeOut, int64_t cancelId) {
  return Fetch<AudioClip>(std::move(url), timeOut, cancelId, GetAudioClip);
}

void DownloadFile(std::string url, std::filesystem::path savePath, int timeOut, int64_t cancelId) {
  // The strings move into the routine, which goes on after this call has returned.
  StartRoutine(Download(std::move(url), std::move(savePath), timeOut, cancelId));
}

Task<bool> UploadByPut(std::string url, std::string contentBytes, std::string contentType, int timeout,
                       int64_t cancelId) {
  WebRequest request(HttpRequest{.method = "PUT", .url = url, .contentType = contentType, .body = contentBytes});
  co_await SendWebRequest(request, timeout, cancelId);
  // The request's own result decides, not the cancel flag that SendWebRequest returns.
  co_return request.Result() == WebResult::Success;
}

void TestNetConnection() { StartRoutine(TestConnection(Net::instance().url() + "/time")); }

Task<WebRequest> PostData(std::string url, std::string msg, int timeOut, int64_t cancelId) {
  return Complete(Net::MakeWebRequest(std::move(url), msg), timeOut, cancelId);
}

void LogRequestFailure(const std::type_info& answerType, const WebRequest& uwr) {
  // When the request itself went well, the text that came is logged instead, as that is what could
  // not be decoded.
  Log::Error("No {} came: {}", Core::ShortTypeName(answerType), WebRequestEx::IsError(uwr) ? uwr.Error() : uwr.Text());
}

}  // namespace HttpUtil
