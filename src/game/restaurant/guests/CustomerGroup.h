#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/guests/CustomerGroupState.h"

namespace Korvel {
struct CustomerGroupConfig;
struct StoryConfig;
}  // namespace Korvel
class Customer;
class StateMachine;
class WaitPew;

// A party of guests who come together, share a table and a bill, and leave together. Its states lead it along that
// road; the group holds what they share, and chooses the dishes.
class CustomerGroup : public engine::Component {
 public:
  using Stories = engine::List<engine::Ptr<const Korvel::StoryConfig>>;

  // The seconds between two members setting off.
  static constexpr float moveInterval = 0.5f;

  // Makes the members; one without a template is left out.
  void Init(engine::Ptr<const Korvel::CustomerGroupConfig> groupConfig);
  void Begin() { TryEnter(CustomerGroupState::GroupGoToRestaurantState); }
  // For guests who sat at the table when the game was left: takes it at once and, at the group's first step, sits the
  // members down, goes straight to `state` and runs `then`. False, with the table left alone, when it has too few
  // free seats.
  bool ResumeAt(engine::Ref<Table> atTable, CustomerGroupState state, std::function<void(CustomerGroup&)> then);
  void OnUpdate();
  void TryEnter(CustomerGroupState state);
  CustomerGroupState CurrentState() const;
  // For the role manager: ends the group, and hands over its members.
  engine::List<engine::Ref<Customer>> Disband();

  // --- The queue ---
  static engine::List<engine::Ref<WaitPew>> GetAllFreePews();
  // Sends each member to a pew; does nothing, and gives false, unless there is one for everybody.
  bool TakeWaitPew();
  void GivebackPew();

  // --- Table, order and bill ---
  // Letting go of a table leaves it in use until it is cleaned.
  void SetTable(engine::Ref<Table> newTable);
  void CreateOrder();
  // The order is taken, by a waiter or else by the player.
  void OnOrder(engine::Ref<Staff> staff = {});
  void PayTheBill();

  // --- Choosing the dishes (CustomerGroupMenu.cpp) ---
  void PlaceOrder();
  void PlaceCheckOrder();
  void FirstTablePlaceFood();
  // With `isUseFoodCount`, no more dishes are ordered than the menu has.
  void LobbyPlaceFood(bool isUseFoodCount = false);
  void RoomPlaceFood();
  // Each member gets `num` chances, of `weight` basis points, to order a drink.
  void PlaceDrinks(int weight, int num);
  static int GetExtraOrderNum();
  // With a chance of `weight` basis points the customer asks for a favourite. True when it was on the menu, and
  // ordered.
  bool IsFavorite(Customer& customer, int weight);

  // --- Stories ---
  // Rolls whether this meal brings the group's next story.
  bool CheckCanPlot(Stories& storyConfigs) const;
  void OnPlot(const Stories& storyConfigs);
  void SetPlotState(bool playing) { isPloting = playing; }

  void SetUsherStaffScore(engine::Ref<Staff> staff = {});
  void InitScore() { _usherStaffScore = 0; }
  void SetServerSnackFlag() { isServerSnack = true; }

  engine::Ptr<const Korvel::CustomerGroupConfig> Config() const { return config; }
  // Null for a group without members.
  engine::Ref<Customer> Leader() const { return customers.empty() ? nullptr : customers.front(); }
  const engine::List<engine::Ref<Customer>>& Customers() const { return customers; }
  int CustomerCount() const { return customers.Count(); }
  const engine::List<engine::Ref<WaitPew>>& UsedPews() const { return usedPews; }
  engine::Ref<Table> GetTable() const { return table; }
  engine::Shared<OrderForm> Order() const { return order; }
  bool IsPloting() const { return isPloting; }
  bool IsServerSnack() const { return isServerSnack; }
  float UsherStaffScore() const { return _usherStaffScore; }
  // The seconds that the slowest member takes.
  float WaitTime() const { return waitTime; }
  float OrderTime() const { return orderTime; }
  float EatTime() const { return eatTime; }
  float BillTime() const { return billTime; }

  // The judges' table that this group was sent to, until it leaves; null for ordinary guests.
  engine::Ref<Table> checkTable;

 private:
  void AddCustomer(int customerId);
  void SitDownToResume();

  struct Resumption {
    CustomerGroupState state;
    std::function<void(CustomerGroup&)> then;
  };

  engine::Ref<StateMachine> stateMachine;
  engine::Ptr<const Korvel::CustomerGroupConfig> config;
  engine::List<engine::Ref<Customer>> customers;
  bool isServerSnack = false;
  engine::List<engine::Ref<WaitPew>> usedPews;
  engine::Ref<Table> table;
  engine::Shared<OrderForm> order;
  bool isPloting = false;
  float waitTime = 0;
  float orderTime = 0;
  float eatTime = 0;
  float billTime = 0;
  float _usherStaffScore = 0;
  std::optional<Resumption> resumption;
};
