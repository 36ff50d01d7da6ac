/*
 * Keeps the run's one Net with its addresses and identity, and carries both kinds of traffic.
 * Requests to the game server go through Send, which stamps the player id and token and hands them
 * to the RPC dispatcher. Calls of the web service go through Call, which stamps version and
 * channel, and then Exchange, which posts the encoded text and waits. Awake has to run before
 * anything asks for the instance, and a login has to set the player id before Send will pass a
 * request on.
 */
#include "online/net/Net.h"

#include "data/save/backup/GameDataServer.h"
#include "engine/core/Application.h"
#include "engine/services/Strings.h"
#include "framework/core/Game.h"
#include "online/net/NetResponse.h"
#include "online/net/TokenManager.h"

using Core::Network::RPC;
using namespace WebApi;

namespace {

// The address is kept apart from the instance so that UseServer can be called before the scene has
// made its Net. Awake reads it once, so a later call does not change a Net that is already awake.
struct NetSlot {
  engine::Ref<Net> instance;
  std::optional<std::string> serverUrl;
};

std::optional<int64_t> VersionNumber(const std::vector<std::string>& pieces) {
  int power = std::max(2, static_cast<int>(pieces.size()) - 1);
  int64_t sum = 0;
  for (const std::string& piece : pieces) {
    const std::optional<int64_t> number = engine::ParseLong(piece);
    const float weight = static_cast<float>(std::pow(1000.0, power--));
    int64_t term = 0;
    // The weight is compared with 2 to the 63rd before the cast, because converting a larger float
    // to int64_t is undefined. Overflow in the product or the sum makes the whole text unreadable
    // instead of wrapping around.
    if (!number || weight >= 0x1p63f || __builtin_mul_overflow(*number, static_cast<int64_t>(weight), &term) ||
        __builtin_add_overflow(sum, term, &sum)) {
      return std::nullopt;
    }
  }
  return sum;
}

}  // namespace

void Net::Describe(engine::Type<Net>& type) {
  type.Base<Component>().Field("mode", &Net::selectedMode).Field("urls", &Net::urls).Field("channel", &Net::m_channel);
}

Net& Net::instance() { return *engine::PerRun<NetSlot>().instance; }

// Closing slashes are cut because the calls append paths such as "/check".
void Net::UseServer(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  engine::PerRun<NetSlot>().serverUrl = std::move(url);
}

void Net::Awake() {
  NetSlot& slot = engine::PerRun<NetSlot>();
  slot.instance = this;
  // Outside debug the scene's chosen mode is ignored in favour of Release. The entry is copied, so
  // a later SetUrl leaves the list as it was.
  if (const auto config = GetUrlConfig(game::isDebug() ? selectedMode : EPlayMode::Release)) m_url = *config;
  // Comes last so that the address given to UseServer wins over the scene's.
  if (slot.serverUrl) m_url.url = *slot.serverUrl;
}

engine::Ptr<const UrlConfig> Net::GetUrlConfig(EPlayMode mode) const {
  for (const UrlConfig& config : urls) {
    if (config.mode == mode) return &config;
  }
  engine::Log::Error("未找到URL配置：{}", engine::ToText(mode));
  return {};
}

void Net::Init() {
  RPC& rpc = RPC::Instance();
  rpc.Register<NetResponse>();
  rpc.Register<GameDataServer>();
  rpc.Init(std::make_unique<Core::Network::NetHttp>(), std::make_unique<NetHandleConfig>());
}

int Net::Send(Korvel::ReqProtoBase& req, Core::Network::RpcResult onResult, int time) {
  if (instance().pid <= 0) {
    engine::Log::Error("未登录成功 Pid 不存在");
    // The callback runs before Send returns, so a caller must be ready for it by the time it
    // calls.
    onResult(Core::Network::ERpcResult::UnknownError, 1, {});
    return -1;
  }
  // Both fields are written into the caller's own request, replacing whatever it held.
  req.token = TokenManager::Instance().GetToken();
  req.pid = instance().pid;
  return RPC::Instance().Send("op", req, std::move(onResult), time);
}

void Net::Cancel(int requestId) { RPC::Instance().Cancel(requestId); }

engine::WebRequest Net::MakeWebRequest(std::string url, const std::string& msg) {
  return msg.empty() ? engine::WebRequest::Get(std::move(url))
                     : engine::WebRequest::Post(std::move(url), {{"data", msg}});
}

engine::Task<std::optional<std::string>> Net::Exchange(std::string url, std::string msg) {
  engine::WebRequest request = MakeWebRequest(url, msg);
  request.SetTimeout(kDefaultTimeout);
  request.Send();
  while (!request.IsDone()) co_await engine::NextFrame();
  // An empty error text is what counts as success here; the caller gets nothing in the other case,
  // and the reason goes to the log.
  if (request.Error().empty()) co_return request.Text();
  engine::Log::Error("{}", request.Error());
  co_return std::nullopt;
}

// The request is a copy, so the stamps do not touch the caller's. The task returned is that of the
// static WebRequest, which owns its arguments and does not need this object while it waits.
template <class TRes, class TReq>
Net::Task<TRes> Net::Call(std::string url, TReq request) const {
  request.version = engine::Application::Version();
  request.channel = m_channel;
  return WebRequest<TRes>(std::move(url), std::move(request));
}

Net::Task<CheckResponse> Net::Check2() { return Call<CheckResponse>(url() + "/check", CheckRequest()); }

Net::Task<RemoteCfgResponse> Net::ConfigRequest() {
  return Call<RemoteCfgResponse>(url() + "/remoteCfg", RemoteCfgRequest());
}

Net::Task<SaveResponse> Net::Save(std::string token, std::string archive) {
  return Call<SaveResponse>(url() + "/save", SaveRequest{.token = std::move(token), .archive = std::move(archive)});
}

Net::Task<RestoreSaveResponse> Net::RestoreSave(std::string token) {
  return Call<RestoreSaveResponse>(url() + "/recover", RestoreSaveRequest{.token = std::move(token)});
}

Net::Task<DeleteSaveResponse> Net::DeleteSave(std::string token) {
  return Call<DeleteSaveResponse>(url() + "/delete", DeleteSaveRequest{.token = std::move(token)});
}

Net::Task<LoginResponse> Net::WXLogin(std::string code, int state) {
  // This call goes to the SDK server, unlike the others, which use the main address.
  return Call<LoginResponse>(sdkUrl() + "/wxlogin", LoginRequest{.code = std::move(code), .state = state});
}

Net::Task<RealNameResponse> Net::RealNameCheck(std::string id, std::string name) {
  return Call<RealNameResponse>(url() + "/realname", RealNameRequest{.id = std::move(id), .name = std::move(name)});
}

int64_t Net::ToVersion(std::string_view version) {
  std::vector<std::string> pieces = engine::Split(version, '.');
  // Empty pieces are dropped, so "1..2." reads as "1.2". An empty text leaves no pieces and gives
  // 0 without an error, while "1.x" gives 0 and is logged.
  std::erase(pieces, "");
  const std::optional<int64_t> number = VersionNumber(pieces);
  if (!number) engine::Log::Error("\"{}\" is no version", version);
  return number.value_or(0);
}
