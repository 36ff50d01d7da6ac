#pragma once

#include "framework/core/pools/UObjectPool.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Canvas;
}

namespace Korvel {

// The layers that the game's panels use.
namespace PanelLayer {
inline constexpr int kHud = 10;
inline constexpr int kMain = 11;
inline constexpr int kDetail = 13;
inline constexpr int kTop = 30;
}  // namespace PanelLayer

// How a panel is shown: `Show<BillPanel>({.layer = PanelLayer::kDetail, .param = order})`.
struct ShowOptions {
  int layer = PanelLayer::kMain;
  bool useMask = true;      // dims what lies behind
  bool useInstance = true;  // reuses a showing or hidden panel of the kind
  bool exclusive = true;    // hides the exclusive panels of lower layers, and is hidden by those of higher ones
  std::any param;           // for OnShow
};

// One showing panel.
struct UIInfo {
  void Active() const;

  engine::Ref<BaseUI> ui;
  engine::Ref<engine::Canvas> shell;
  int layer = 0;
  bool exclusive = false;
  bool mask = false;
};

// Opens and closes the panels. It sits on the root canvas, gives each showing panel a shell on its layer, keeps hidden
// panels for reuse, and decides which panel is dimmed behind and which has the focus.
class UIManager : public ComponentSingleton<UIManager> {
 public:
  static constexpr int kNotShowing = -999;

  // A panel that is already showing is returned untouched. Null when the template is missing or holds no panel.
  engine::Ref<BaseUI> Show(const std::string& uiName, const ShowOptions& options = {});
  template <class T>
  engine::Ref<T> Show(const ShowOptions& options = {}) {
    return Show(NameOf<T>(), options).template As<T>();
  }

  void Hide(BaseUI& bi);
  void Hide(std::string_view uiName);
  template <class T>
  void Hide() {
    Hide(NameOf<T>());
  }
  // Hides the panels of the main layer, all but the home panel.
  void HideAllPanel();

  void DestroyUI(BaseUI& bi);
  void DestroyAll();
  // Lets the hidden panels go, so that each is built afresh when it is next shown. After a change of language no
  // panel keeps a text that it wrote in the last one.
  void DestroyHidden();
  void Dispose() { DestroyAll(); }

  // The showing panel of that kind that was shown last, or null.
  engine::Ref<BaseUI> FindUI(std::string_view uiName) const;
  template <class T>
  engine::Ref<T> FindUI() const {
    return FindUI(NameOf<T>()).template As<T>();
  }

  int ShowCount() const { return showingList.Count(); }
  // In the order they were shown, until the back key sorts it by layer.
  engine::List<UIInfo>& ShowingList() { return showingList; }
  engine::List<std::string> GetCurrentShowPanel() const;
  int FindUILayerInfo(engine::Ref<BaseUI> bi) const;
  // How many panels show on this panel's layer.
  int GetLayerCount(engine::Ref<BaseUI> bi) const;
  int GetLayerCount(std::string_view uiName) const { return GetLayerCount(FindUI(uiName)); }

  engine::Ref<engine::Canvas> GetLayer(int layer);
  void SetLayer(UIInfo& info, int layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  static std::string NameOf() {
    return Core::ShortTypeName(typeid(T));
  }

  int IndexOfShowingUI(engine::Ref<BaseUI> bi) const;
  engine::Ref<BaseUI> FindPoolUI(std::string_view uiName) const;
  engine::Ref<BaseUI> CreateUI(const std::string& uiName, engine::Node& shell);
  engine::Ref<engine::Canvas> GetShell(int layer);
  void RecycleShell(const UIInfo& info);
  void AddShowList(const UIInfo& info);
  // Takes the panel off the screen; true when it was showing.
  bool Withdraw(BaseUI& bi);
  void Park(BaseUI& bi);
  bool Discard(BaseUI& bi);
  void Refresh();
  void RefreshShowing();
  void RefreshFocusWindow();
  engine::Node& HideGroup();
  engine::Node& MaskLayer();

  engine::List<UIInfo> showingList;
  engine::List<engine::Ref<BaseUI>> hidePool;
  UObjectPool<engine::Canvas> shellPool;
  engine::Ref<engine::Node> hideGroup;
  engine::Ref<engine::Node> maskLayer;
};

}  // namespace Korvel
