#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

class RestaurantCamera;

// Keeps the restaurant's view on what a conversation of the story speaks of while it is read, and gives the player
// back the view that they had once it is over. A conversation glides to its speaker first; when it follows the
// opening of a room or a piece of furniture, it speaks of that, so the view goes on to it and holds it above the words.
// Only a conversation that the player's own doing brought, such as taking the order that ends a task, gives a view
// back; one that comes by itself, as the first words do, leaves the view with its speaker. A view that the player has
// moved since the words ended is theirs: it is not taken back.
class TalkCamera {
 public:
  static TalkCamera& Instance();

  // A conversation is about to glide to its speaker. When it answers what the player did, the view to come back to is
  // the one before it.
  void BeginTalk(bool givesViewBack);
  // The conversation shows: what was just opened, if anything, comes into view above the words.
  void ShowSubject();
  // Called every frame. Once no conversation has shown for a moment, the view goes back to where it was before the
  // first of them.
  void Update(float dt, bool talkShows);
  // Something was opened here; the conversation that follows soon speaks of it.
  void OnOpened(engine::Vec3 point);

  std::optional<engine::Vec3> HeldView() const { return heldView_; }

 private:
  engine::Ref<RestaurantCamera> heldCamera_;  // the view that the player had, on its floor
  std::optional<engine::Vec3> heldView_;
  std::optional<engine::Vec3> subject_;
  double subjectAt_ = 0;
  std::optional<engine::Vec3> subjectGlide_;  // where the view goes to show what the words speak of
  double subjectGlideAt_ = 0;                 // real time
  std::optional<engine::Vec3> leftView_;      // where the last words left the view
  float quiet_ = 0;                           // seconds without a conversation since the last one
};
