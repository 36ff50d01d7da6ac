#pragma once

#include "ui/hud/BaseHudItem.h"

class ItemGridCell;

// What somebody says.
class ChatHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<ChatHudItem>& type);

  // With no time above 0, the bubble stays until its owner removes it.
  void SetContent(const std::string& text, float seconds);
  // Somebody's bubble shows these words already: a second would say nothing new, and only cover what lies under it.
  static bool IsSaid(const std::string& text);
  void OnUpdate() override;
  void OnRestShow() override;
  void OnHide() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A line said in the language just left ends at once: its words cannot be said again in the new one.
  void OnLanguageChange();

  engine::Ref<engine::Label> contentText;
  float duration = 0;
  int _initTime = 0;
  int _totleTime = 0;
  bool autoRemoveByTime = false;
};

// The guide's bubble with the current story task. A tap leads to where it is done, or takes its reward.
class TaskChatHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<TaskChatHudItem>& type);

  void SetContent(const std::string& text);
  void OnGoto();
  void OnRestShow() override { RefreshProgress(); }
  void OnUpdate() override;
  // The task is done and waits for a tap on the bubble, or for her words that a tap on it brings at once.
  bool WaitsForTap() const { return readyNode && readyNode->IsActiveSelf(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshProgress();
  // A task that is done and waits for a tap on the bubble, for its reward or for Rosa's words, says so.
  void RefreshReady();
  // A tap asked for her words that cannot come yet: the bubble shows that it heard it.
  void AnswerTheAsk();
  static constexpr float kAnswerPunchSeconds = 0.35f;
  // Its size as the view zooms out.
  void FollowZoom();
  // A task to reach a level says which of the level's scores are still short, and by how much.
  void RefreshNeed();
  void RefreshReward();
  // The task's words in the new language, while it shows them.
  void OnLanguageChange();

  engine::Ref<engine::Label> slideText;
  engine::Ref<engine::Label> contentText;
  engine::Ref<ItemGridCell> itemGrid;
  engine::Ref<ItemGridCell> moreGrid;  // the second of a task's rewards
  engine::Ref<engine::Node> completeNode;
  engine::Ref<engine::Label> needText;
  engine::Ref<engine::Node> readyNode, readyWord;  // the marks of a task that waits for a tap
  engine::Ref<engine::Node> comingWord;            // done, and her words are on their way by themselves
  int shownTask = 0, shownCount = -1;              // the task and count that the bubble reads
};

// The dish that a guest asks for.
class OrderTalkHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<OrderTalkHudItem>& type);

  void Init(int nameId);
  // Its time runs only while it shows, but the guest went on ordering while the player was on the street: the time
  // spent there counts, so that the dishes asked for meanwhile are not all said at once on the way back.
  void OnRestShow() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Update() override;
  void OnLanguageChange();

  engine::Ref<engine::Label> contentText;
  float showTime = 2;
  float t = 0;
  int _nameId = 0;
  double _saidAt = 0;  // game time
};

// The face of a guest whose food is late.
class CustomerEmoteHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<CustomerEmoteHudItem>& type);

  void OnShowDissatisfied() { ShowFace(false); }
  void OnShowAnger() { ShowFace(true); }

 private:
  void ShowFace(bool angry);

  engine::Ref<engine::Node> dissatisfied;
  engine::Ref<engine::Node> anger;
};
