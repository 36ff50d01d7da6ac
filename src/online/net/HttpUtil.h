#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "engine/web/WebRequest.h"
#include "online/net/WebCodec.h"

namespace engine {
class Texture;
}

// Web requests as tasks. Time-outs are in seconds, 0 for none. A wait with a cancel id above 0 can be cut short.
namespace HttpUtil {

using Text = std::optional<std::string>;

// A new id with each call: 1, 2, 3 and so on.
int64_t CancelId();
// Ends the wait of that id, and sets `id` to 0.
void Cancel(int64_t& id);

// Sends and waits. True only when the wait was cancelled; the request itself tells how it went.
engine::Task<bool> SendWebRequest(engine::WebRequest& uwr, int timeout, int64_t cancelId);
// Posts the fields `cmd` and `data`, or makes a GET when `msg` is empty. Nothing when the request failed.
engine::Task<Text> SendAsync(std::string url, std::string cmd, std::string msg, int timeOut = 5, int64_t cancelId = -1);

// What a request brought; nothing, or null, when it failed.
Text GetText(const engine::WebRequest& uwr);
std::shared_ptr<engine::Texture> GetTexture(const engine::WebRequest& uwr);
// The bundle's bytes, as a hosted package stores them.
Text GetAssetBundle(const engine::WebRequest& uwr);
// The engine plays Ogg Vorbis only.
engine::AudioClip GetAudioClip(const engine::WebRequest& uwr);

// The same for a GET of `url`.
engine::Task<Text> GetText(std::string url, int timeOut = 0, int64_t cancelId = 0);
engine::Task<std::shared_ptr<engine::Texture>> GetTexture(std::string url, int timeOut = 0, int64_t cancelId = 0);
engine::Task<Text> GetAssetBundle(std::string url, int timeOut = 0, int64_t cancelId = 0);
engine::Task<engine::AudioClip> GetAudioClip(std::string url, int timeOut = 0, int64_t cancelId = 0);

// Runs on its own. A failed request leaves the file alone.
void DownloadFile(std::string url, std::filesystem::path savePath, int timeOut = 0, int64_t cancelId = 0);
// True when the server took the bytes.
engine::Task<bool> UploadByPut(std::string url, std::string contentBytes,
                               std::string contentType = "application/octet-stream", int timeout = 0,
                               int64_t cancelId = 0);
// Runs on its own, and logs whether the web service answers.
void TestNetConnection();

using WebCodec::Decode;
using WebCodec::Encode;
using WebCodec::EncodeString;

// Posts `msg` as the one field `data`; for Request and Post.
engine::Task<engine::WebRequest> PostData(std::string url, std::string msg, int timeOut, int64_t cancelId);
void LogRequestFailure(const std::type_info& answerType, const engine::WebRequest& uwr);

// Calls in the web service's encoding, which give null on any failure. Request also names the answer type in the log.
template <class TRes, class TReq>
engine::Task<engine::Shared<TRes>> Request(std::string url, TReq info, int timeOut = 5, int64_t cancelId = -1) {
  const engine::WebRequest uwr = co_await PostData(url, Encode(info), timeOut, cancelId);
  const Text text = GetText(uwr);
  const engine::Shared<TRes> answer = text ? Decode<TRes>(*text) : nullptr;
  if (!answer) LogRequestFailure(typeid(TRes), uwr);
  co_return answer;
}

template <class TRes, class TReq>
engine::Task<engine::Shared<TRes>> Post(std::string url, TReq info, int timeOut = 5, int64_t cancelId = -1) {
  const engine::WebRequest uwr = co_await PostData(url, Encode(info), timeOut, cancelId);
  co_return Decode<TRes>(GetText(uwr).value_or(""));
}

}  // namespace HttpUtil
