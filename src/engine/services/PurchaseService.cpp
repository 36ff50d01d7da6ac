#include "engine/services/PurchaseService.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct InstalledStore {
  std::unique_ptr<PurchaseService> service;
};

}  // namespace

PurchaseService& PurchaseService::Current() {
  auto& installed = PerRun<InstalledStore>().service;
  if (!installed) installed = std::make_unique<FreePurchaseService>();
  return *installed;
}

// The previous store is destroyed here, so a reference from Current must not be kept across this
// call.
void PurchaseService::Install(std::unique_ptr<PurchaseService> service) {
  PerRun<InstalledStore>().service = std::move(service);
}

void FreePurchaseService::Request(const std::string& productId, Done done) {
  Log::Info("This build sells nothing: {} is handed over free of charge",
            productId.empty() ? "a free pack" : productId);
  done(Outcome::Delivered);
}

}  // namespace engine
