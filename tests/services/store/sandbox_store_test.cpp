#include "services/store/sandbox_store.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/net/web.h"
#include "engine/scene/world.h"
#include "services/services_components.h"
#include "services/store/store_confirm_dialog.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

class SandboxStoreTest : public EngineTest {
 protected:
  void OnEngineStarted() override { AddServicesComponents(Slot<ComponentTypes>()); }

  static SandboxStore& Store() { return Slot<SandboxStore>(); }

  void Connect() {
    Store().Initialize();
    ASSERT_EQ(Store().GetState(), SandboxStore::State::Initializing);
    ASSERT_TRUE(RunUntil([] { return Store().GetState() != SandboxStore::State::Initializing; }));
  }

  /// What the purchase's answer said, once the dialog has been answered by `answer`.
  std::vector<std::string> Buy(std::string_view product, const std::function<void(StoreConfirmDialog&)>& answer) {
    std::vector<std::string> answers;
    Store().Purchase(product,
                     [&answers](Result<> result) { answers.push_back(result ? "granted" : result.error().message); });
    RunFrames(2);
    if (auto* dialog = Find<StoreConfirmDialog>()) answer(*dialog);
    RunFrames(2);
    return answers;
  }
};

TEST_F(SandboxStoreTest, SellsTheCatalogueOnceConnected) {
  EXPECT_THAT(Store().Products(), testing::IsEmpty());
  Connect();
  ASSERT_EQ(Store().GetState(), SandboxStore::State::Ready);
  std::vector<std::string> ids;
  for (const SandboxStore::Product& product : Store().Products()) ids.push_back(product.id);
  for (const char* kind : {"cash_pack", "token_pack"}) {
    for (int tier = 10; tier <= 60; tier += 10)
      EXPECT_THAT(ids, testing::Contains(fmt::format("vm_{}_id{}", kind, tier)));
  }
  for (int tier : {5, 10, 20, 30, 40}) EXPECT_THAT(ids, testing::Contains(fmt::format("vm_offer_id{}", tier)));
  EXPECT_EQ(Store().FindProduct("vm_cash_pack_id20")->cash, 262500);
  EXPECT_EQ(Store().FindProduct("vm_offer_id20")->cash, 0);
}

TEST_F(SandboxStoreTest, CannotBeReachedOffline) {
  Slot<Web>().SetOnline(false);
  Connect();
  EXPECT_EQ(Store().GetState(), SandboxStore::State::Unavailable);
  EXPECT_THAT(Buy("vm_cash_pack_id10", [](auto&) { ADD_FAILURE() << "asked"; }),
              testing::ElementsAre("The store cannot be reached"));
  Slot<Web>().SetOnline(true);
  Connect();
  EXPECT_EQ(Store().GetState(), SandboxStore::State::Ready);
}

TEST_F(SandboxStoreTest, AsksBeforeEveryPurchaseAndAnswersOnce) {
  LoadScene("<Canvas/>");
  Connect();
  EXPECT_THAT(Buy("vm_cash_pack_id10", [](StoreConfirmDialog& dialog) { dialog.ClickBuy(); }),
              testing::ElementsAre("granted"));
  EXPECT_EQ(Find<StoreConfirmDialog>(), nullptr);
  EXPECT_THAT(Buy("vm_cash_pack_id10",
                  [](StoreConfirmDialog& dialog) {
                    dialog.ClickDecline();
                    dialog.ClickBuy();
                  }),
              testing::ElementsAre("The purchase was declined"));
  EXPECT_THAT(Buy("vm_token_pack_id10", [](StoreConfirmDialog& dialog) { dialog.GetObject().Destroy(); }),
              testing::ElementsAre("The purchase was not confirmed"));
  EXPECT_THAT(Buy("vm_gold_pack", [](auto&) {}), testing::ElementsAre(testing::HasSubstr("no product")));
}

TEST_F(SandboxStoreTest, RefusesABrokenCatalogue) {
  EXPECT_TRUE(SandboxStore::ParseCatalogue(R"([{"id": "a", "title": "A", "price": "$ 1"}])"));
  for (const char* text :
       {R"({})", R"([1])", R"([{"title": "A", "price": "$ 1"}])",
        R"([{"id": "a", "title": "A", "price": "$ 1", "cash": -5}])", R"([{"id": "a", "title": 7, "price": "$ 1"}])"}) {
    EXPECT_FALSE(SandboxStore::ParseCatalogue(text)) << text;
  }
}

}  // namespace
}  // namespace pitwall
