#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/web/WebRequest.h"
#include "online/net/RpcResult.h"
#include "online/net/UrlConfig.h"
#include "online/net/WebCodec.h"
#include "online/net/WebRecords.h"

namespace Korvel {
struct ReqProtoBase;
}

// Who is logged in and where the servers are, and the two roads to them: requests to the game server, and calls of the
// web service. There is one, from the first scene on.
class Net : public engine::Component {
 public:
  using EPlayMode = WebApi::EPlayMode;
  using EUrlType = WebApi::EUrlType;
  using UrlConfig = WebApi::UrlConfig;
  using UrlInfo = WebApi::UrlInfo;
  // Yields the decoded answer, or null when the call failed.
  template <class T>
  using Task = engine::Task<engine::Shared<T>>;

  static constexpr int kDefaultTimeout = 5;

  static void Describe(engine::Type<Net>& type);

  // Throws before the first scene has loaded.
  static Net& instance();
  // Starts the dispatcher; it may run more than once.
  static void Init();
  // Replaces the scene's address of the web service for this run.
  static void UseServer(std::string url);

  // Sends a request as the logged-in player and gives its id. With nobody logged in, it reports UnknownError and gives
  // -1.
  static int Send(Korvel::ReqProtoBase& req, Core::Network::RpcResult onResult = {}, int time = kDefaultTimeout);
  static void Cancel(int requestId);

  // The web service
  Task<WebApi::CheckResponse> Check2();
  Task<WebApi::RemoteCfgResponse> ConfigRequest();
  Task<WebApi::SaveResponse> Save(std::string token, std::string archive);
  Task<WebApi::RestoreSaveResponse> RestoreSave(std::string token);
  Task<WebApi::DeleteSaveResponse> DeleteSave(std::string token);
  Task<WebApi::LoginResponse> WXLogin(std::string code, int state);
  Task<WebApi::RealNameResponse> RealNameCheck(std::string id, std::string name);

  template <class TRes, class TReq>
  static Task<TRes> WebRequest(std::string url, TReq info) {
    const std::optional<std::string> text = co_await Exchange(url, Encode(info));
    co_return text ? Decode<TRes>(*text) : nullptr;
  }
  // A GET when `msg` is empty, else a form with `msg` as its one field. It is not sent yet.
  static engine::WebRequest MakeWebRequest(std::string url, const std::string& msg);
  template <class T>
  static std::string Encode(const T& info) {
    return WebCodec::Encode(info);
  }
  template <class T>
  static engine::Shared<T> Decode(std::string_view msg) {
    return WebCodec::Decode<T>(msg);
  }

  // "1.2.3" as 1002003, for comparing; 0 for a text that is no version.
  static int64_t ToVersion(std::string_view version);
  static std::string GetPlatform() { return "Linux"; }

  // Addresses
  const std::string& url() const { return m_url.url; }
  std::string sdkUrl() { return m_url.GetUrl(EUrlType::SdkServer).value_or(""); }
  std::optional<std::string> GetUrl(EUrlType urlType, std::optional<std::string_view> api = {}) {
    return m_url.GetUrl(urlType, api);
  }
  std::optional<std::string> GetUrl(int urlType, std::optional<std::string_view> api = {}) {
    return GetUrl(EUrlType{urlType}, api);
  }
  void SetUrl(std::string url, EUrlType urlType) { m_url.SetUrlType(std::move(url), urlType); }
  void SetUrl(std::string url, int urlType) { SetUrl(std::move(url), EUrlType{urlType}); }
  // Null, with an error in the log, when the scene has none of that mode.
  engine::Ptr<const UrlConfig> GetUrlConfig(EPlayMode mode) const;
  const engine::List<UrlConfig>& GetUrlConfigs() const { return urls; }
  static std::string UrlPathCombine(std::string_view a, std::string_view b) { return WebApi::UrlPathCombine(a, b); }

  // Identity
  const std::string& Channel() const { return m_channel; }
  const std::string& Openid() const { return m_openid; }
  void SetOpenId(std::string openid) { m_openid = std::move(openid); }
  const std::string& Scode() const { return m_scode; }
  void SetScode(std::string scode) { m_scode = std::move(scode); }
  const std::string& GetToken() const { return m_token; }
  void SetToken(std::string tk) { m_token = std::move(tk); }

  int pid = 0;
  int gate = 0;
  int gameid = 0;
  int gamePort = 0;

 protected:
  void Awake() override;
  void Start() override { SetUrl(url(), EUrlType::None); }

 private:
  static engine::Task<std::optional<std::string>> Exchange(std::string url, std::string msg);
  // Adds the version and the channel, which every call carries.
  template <class TRes, class TReq>
  Task<TRes> Call(std::string url, TReq request) const;

  EPlayMode selectedMode = EPlayMode::Release;
  engine::List<UrlConfig> urls;
  UrlConfig m_url;
  std::string m_channel = "KVJ";
  std::string m_openid;
  std::string m_scode;
  std::string m_token;
};
