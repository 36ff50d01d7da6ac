/*
 * Runs the start-up screen: a bar that fills with elapsed time, a step text, a logo and a tip box.
 * Frame updates and events reach it only between OnEnable, which subscribes, and OnDisable, which
 * takes that back. The time in m_t drives both the bar and the checks that tell callers how long
 * the screen has been up. Tip opens the box, and a tap on its button closes it and passes on
 * through OnClick.
 */
#include "online/launcher/LoadingPanel.h"

#include "data/localization/Language.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/assets/BundleAssetManager.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/widgets/EngineEx.h"

using namespace engine;

namespace {

constexpr const char* kLanguageSetting = "Language";

// The player's own choice comes first; the device's language counts only while none is stored. A
// stored value without a case here is logged and gets the English logo.
SystemLanguage LogoLanguage() {
  if (!Settings::HasKey(kLanguageSetting)) return Device::Language();
  using enum Korvel::Language;
  switch (static_cast<Korvel::Language>(Settings::GetInt(kLanguageSetting))) {
    case ZH_TW: return SystemLanguage::ChineseTraditional;
    case ZH_CN: return SystemLanguage::ChineseSimplified;
    case EN: return SystemLanguage::English;
    case JA: return SystemLanguage::Japanese;
    case KO: return SystemLanguage::Korean;
    case TH: return SystemLanguage::Thai;
    default: Log::Error("LoadingPanel代码未涵盖当前设置的语言，请程序添加"); return SystemLanguage::English;
  }
}

// Over every layer of the game's interface.
constexpr int kAboveTheGame = 1000;

}  // namespace

void LoadingPanel::Describe(Type<LoadingPanel>& type) {
  type.Base<Component>()
      .Required("netNode", &LoadingPanel::netNode)
      .Required("tipInfo", &LoadingPanel::tipInfo)
      .Required("tipBtn", &LoadingPanel::tipBtn)
      .Required("tipBtnInfo", &LoadingPanel::tipBtnInfo)
      .Required("skipBtn", &LoadingPanel::skipBtn)
      .Required("versionText", &LoadingPanel::versionText)
      .Required("stepInfo", &LoadingPanel::stepInfo)
      .Required("slider", &LoadingPanel::slider)
      .Required("logo", &LoadingPanel::logo)
      .Field("logoPath", &LoadingPanel::logoPath)
      .Field("loadingTime", &LoadingPanel::loadingTime)
      .Field("waiteTime", &LoadingPanel::waiteTime)
      .Action("OnConnectNet", &LoadingPanel::OnConnectNet)
      .Action("OnSkip", &LoadingPanel::OnSkip);
}

void LoadingPanel::Awake() {
  // Hidden until ShowLogo has set a sprite, which waits for the asset manager to be ready.
  logo->GetNode().SetActive(false);
  SetVersionText(fmt::format("v{}", Application::Version()));
}

void LoadingPanel::OnEnable() {
  game::update().Add(this);
  game::event().Add(this, MsgType::Login_SetVersionText, {this, &LoadingPanel::SetVersionText});
  game::event().Add(this, Core::Event::EventId::BundleAssetInitSuccess, {this, &LoadingPanel::ShowLogo});
  // After a restart, that event is long past.
  if (Core::BundleAssetManager::IsInitialized()) ShowLogo();
}

void LoadingPanel::OnDisable() {
  game::update().Remove(this);
  game::event().RemoveAll(this);
}

void LoadingPanel::OnUpdate() {
  // The bar stands still once the time is up. With a loadingTime of 5, two seconds put it at 0.4.
  // Nothing here sets m_t back, so a panel that is enabled again goes on from where it stood.
  if (IsLoadingEnd()) return;
  m_t += Time::DeltaTime();
  slider->SetValue(m_t / loadingTime);
}

void LoadingPanel::ShowLogo() {
  // The device may report a language that has no entry in logoPath; the English entry then serves.
  const std::string* path = logoPath.Find(LogoLanguage());
  EngineEx::SetSprite(logo, path ? *path : logoPath[SystemLanguage::English]);
  logo->GetNode().SetActive(true);
}

void LoadingPanel::CoverGame() {
  // Without a Canvas on the same component's node the sorting stays as it is.
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetSortingOrder(kAboveTheGame);
}

void LoadingPanel::SetStepInfo(const std::string& text) { stepInfo->SetText(text); }

void LoadingPanel::SetVersionText(const std::string& text) { versionText->SetText(text); }

// The box is shown last, when its texts and buttons are already set. The link is kept for OnSkip,
// and an empty one also replaces the link of an earlier tip.
void LoadingPanel::Tip(const std::string& msg, const std::string& btnStr, const std::string& url) {
  tipInfo->SetText(msg);
  m_url = url;
  skipBtn->SetActive(!url.empty());
  tipBtn->SetActive(!btnStr.empty());
  tipBtnInfo->SetText(btnStr);
  netNode->SetActive(true);
}

void LoadingPanel::OnConnectNet() {
  // Closed before the signal, so that a listener which calls Tip again at once keeps its new box
  // open.
  netNode->SetActive(false);
  OnClick.Invoke(kConnectNet);
}

// The tip box stays open and OnClick is not raised, so whoever waits for the button goes on
// waiting.
void LoadingPanel::OnSkip() { Device::OpenLink(m_url); }
