#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/services/Device.h"
#include "framework/ui/panels/UIBind.h"

// The screen that shows while the game starts: logo, bar and step, and a tip box for what needs the player.
class LoadingPanel : public engine::Component {
 public:
  // What the tip's button tells OnClick.
  static constexpr const char* kConnectNet = "OnConnectNet";

  static void Describe(engine::Type<LoadingPanel>& type);

  // The bar measures time, not work.
  bool IsLoadingEnd() const { return m_t >= loadingTime; }
  bool IsWaiteEnd() const { return m_t >= waiteTime; }

  // Once the login needs the player no more: the screen sorts over the game's interface until it goes, so that the
  // home screen does not show through it while the game finishes opening.
  void CoverGame();

  void SetStepInfo(const std::string& text);
  void SetVersionText(const std::string& text);
  // Each button shows only when it has its caption or its link.
  void Tip(const std::string& msg, const std::string& btnStr, const std::string& url);

  void OnConnectNet();
  void OnSkip();
  void OnUpdate();

  engine::Signal<const std::string&> OnClick;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLogo();

  engine::Ref<engine::Node> netNode, tipBtn, skipBtn;
  engine::Ref<engine::Label> tipInfo, tipBtnInfo, versionText, stepInfo;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> logo;
  engine::OrderedMap<engine::SystemLanguage, std::string> logoPath;
  float loadingTime = 5;
  float waiteTime = 2;  // before the main scene may load
  float m_t = 0;
  std::string m_url;
};
