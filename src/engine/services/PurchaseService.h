#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The store that sells packs. This build has no store: its stand-in sells nothing, takes no money and hands every
// pack over as soon as it is asked for. A real store is installed here, and this is the only place it plugs in.
class PurchaseService {
 public:
  enum class Outcome { Delivered, Cancelled, Failed };
  using Done = std::function<void(Outcome)>;

  // The run's store: the stand-in, unless another was installed.
  static PurchaseService& Current();
  static void Install(std::unique_ptr<PurchaseService> service);

  virtual ~PurchaseService() = default;

  // Asks the store for the product; `done` runs exactly once, with the store's answer, perhaps before this returns.
  virtual void Request(const std::string& productId, Done done) = 0;
  // Whether the player pays money for what this store hands over. Screens show no price unless it does.
  virtual bool SellsForMoney() const = 0;
};

// The stand-in: every request is delivered at once and free of charge, and the log says so.
class FreePurchaseService : public PurchaseService {
 public:
  void Request(const std::string& productId, Done done) override;
  bool SellsForMoney() const override { return false; }
};

}  // namespace engine
