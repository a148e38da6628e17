#include "services/store/sandbox_store.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/net/web.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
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
    Store().Purchase(product, "goods", [&answers](Result<SandboxStore::Transaction> result) {
      answers.push_back(result ? "granted" : result.error().message);
    });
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

TEST_F(SandboxStoreTest, AQuestionGoesWithItsSceneAndNotOnOneThatStays) {
  // Found first, as the boot object's is.
  Object& kept = Object::Create("kept");
  kept.Add<Canvas>();
  kept.KeepAcrossScenes();
  LoadScene("<Canvas/>");
  Connect();
  std::vector<std::string> answers;
  Store().Purchase("vm_cash_pack_id10", "", [&answers](Result<SandboxStore::Transaction> result) {
    answers.push_back(result ? "granted" : result.error().message);
  });
  RunFrames(2);
  ASSERT_TRUE(Find<StoreConfirmDialog>());
  EXPECT_FALSE(Find<StoreConfirmDialog>()->GetObject().IsKeptAcrossScenes());
  EXPECT_TRUE(Store().IsAsking());
  LoadScene("<Canvas/>");
  EXPECT_THAT(answers, testing::ElementsAre("The purchase was not confirmed"));
  RunFrames(2);
  EXPECT_FALSE(Find<StoreConfirmDialog>());
  EXPECT_FALSE(Store().IsAsking());
}

TEST_F(SandboxStoreTest, KeepsAGrantedPurchaseOpenUntilTheGameFinishesIt) {
  LoadScene("<Canvas/>");
  Connect();
  const auto buy = [&] {
    std::optional<SandboxStore::Transaction> bought;
    Store().Purchase("vm_offer_id20", "the rows", [&bought](Result<SandboxStore::Transaction> result) {
      ASSERT_TRUE(result);
      bought = *result;
    });
    RunFrames(2);
    if (auto* dialog = Find<StoreConfirmDialog>()) dialog->ClickBuy();
    RunFrames(2);
    return bought.value();
  };
  const SandboxStore::Transaction finished = buy();
  Store().FinishTransaction(finished.id);
  const SandboxStore::Transaction open = buy();
  EXPECT_NE(open.id, finished.id);
  EXPECT_EQ(open.product.id, "vm_offer_id20");
  // What this run opened is its own to finish.
  EXPECT_THAT(Store().TakeUnfinishedTransactions(), testing::IsEmpty());

  // The next start hands back what was left open, with what the buyer asked to keep, and only once.
  Restart();
  std::vector<SandboxStore::Transaction> unfinished = Store().TakeUnfinishedTransactions();
  ASSERT_EQ(unfinished.size(), 1u);
  EXPECT_EQ(unfinished[0].id, open.id);
  EXPECT_EQ(unfinished[0].payload, "the rows");
  EXPECT_EQ(unfinished[0].product.priceValue, open.product.priceValue);
  EXPECT_THAT(Store().TakeUnfinishedTransactions(), testing::IsEmpty());
  Restart();
  Store().FinishTransaction(Store().TakeUnfinishedTransactions().at(0).id);
  Restart();
  EXPECT_THAT(Store().TakeUnfinishedTransactions(), testing::IsEmpty());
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
