// The coin display: showing the balance, purchases, reward collection; and the coin flight.
#include <gtest/gtest.h>

#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/coins/pick_up_path.h"
#include "core/level/level_test_support.h"
#include "core/level/next_level_button.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// Builds a small coin display by hand: a cash image, an amount text, and a separate overlay
// holding CollectCoins. No balance is set here, so the expected numbers in the tests start from
// the 300 that a fresh runtime gives.
class CoinDisplayTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        BuildScope scope;
        Canvas* canvas = ui::MakeCanvas("UI");
        RectTransform* display =
            ui::MakeRect(canvas, "Coins", ui::kTop, ui::kTop, {0, 0}, {300, 100});
        cash_ = ui::MakeImage(display, "Cash", Picture{}, ui::kLeft, ui::kLeft, {0, 0}, {80, 80});
        text_ = ui::MakeText(display, "Amount", "", ui::kRight, ui::kRight, {0, 0}, {200, 80});
        RectTransform* collect = ui::MakeStretched(canvas, "CollectCoinsDisplay");
        // This must stay the first child of the overlay, because the level reward test looks it up
        // as child 0.
        ui::MakeRect(collect, "Flight", ui::kCenter, ui::kCenter, {0, 0}, {10, 10});
        collect_ = collect->gameObject()->AddComponent<CollectCoins>();
        coins_ = display->gameObject()->AddComponent<CoinManager>();
        coins_->cashImage = cash_;
        coins_->collectCoins = collect_;
    }
    // These events are static and outlive a test, so a listener left in them would be called by a
    // later test's raise. They are cleared after the base teardown has run.
    void TearDown() override {
        RuntimeTest::TearDown();
        UnlockLevelPanel::OnLevelPurchased.Clear();
        UnlockBuildingPanel::OnBuildingUnlockedPaid.Clear();
        UpgradeVehiclePanel::OnVehicleUpgradePurchased.Clear();
        ObjectiveInfoUI::OnCollectCoins.Clear();
    }
    Image* cash_ = nullptr;
    Text* text_ = nullptr;
    CollectCoins* collect_ = nullptr;
    CoinManager* coins_ = nullptr;
};
}  // namespace

// Adding 50 changes the balance but not the text, even after another frame: it stays at 300 until
// UpdateText writes 350. Code that changes the balance directly has to ask for the refresh itself.
TEST_F(CoinDisplayTest, ShowsTheBalanceFromItsFirstFrameAndOnlyRefreshesWhenAsked) {
    EXPECT_FALSE(collect_->gameObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(text_->text, "300");
    CoinManager::AddCoins(50);
    Frames(1);
    EXPECT_EQ(text_->text, "300");
    coins_->UpdateText();
    EXPECT_EQ(text_->text, "350");
}

TEST_F(CoinDisplayTest, PurchasesTakeOnlyWhatTheBalanceCovers) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing; it lets
        // one loop drive three different events.
        void (*raise)(int);
        int price;
        int left;
    };
    // The first two rows sit on either side of the limit with a balance of 300: a price of 300 is
    // paid and leaves 0, while 301 is refused whole and leaves 300. The third is an ordinary
    // purchase, 300 - 50 = 250.
    const Case cases[] = {
        {[](int p) { UnlockLevelPanel::OnLevelPurchased.Raise(p); }, 300, 0},
        {[](int p) { UnlockBuildingPanel::OnBuildingUnlockedPaid.Raise(p); }, 301, 300},
        {[](int p) { UpgradeVehiclePanel::OnVehicleUpgradePurchased.Raise(p); }, 50, 250},
    };
    Frames(1);
    for (const Case& c : cases) {
        CoinManager::SetCoins(300);
        // The previous case left its own amount on screen, such as 0 after the first. Refreshing
        // here gives the refused purchase the right text to keep, whether or not a refusal
        // rewrites it.
        coins_->UpdateText();
        c.raise(c.price);
        EXPECT_EQ(CoinManager::numCoins, c.left) << c.price;
        EXPECT_EQ(text_->text, std::to_string(c.left)) << c.price;
    }
}

TEST_F(CoinDisplayTest, ALevelRewardIsCreditedWhenTheCollectionEnds) {
    Frames(1);
    // The 60 coins are only announced here: the overlay replaces the cash image and the balance
    // stays at 300. The objective is null, so the display has to cope without one.
    NextLevelButton::OnCollectCoinStart.Raise(60, nullptr);
    EXPECT_FALSE(cash_->gameObject()->activeSelf());
    EXPECT_TRUE(collect_->gameObject()->activeSelf());
    EXPECT_EQ(CoinManager::numCoins, 300);
    // Called directly instead of waiting for the animation. This is the step that credits the
    // reward, 300 + 60 = 360, refreshes the text and swaps the overlay back for the cash image.
    collect_->DOthings();
    EXPECT_EQ(CoinManager::numCoins, 360);
    EXPECT_EQ(text_->text, "360");
    EXPECT_TRUE(cash_->gameObject()->activeSelf());
    EXPECT_FALSE(collect_->gameObject()->activeSelf());
    EXPECT_FALSE(collect_->transform().GetChildObject(0)->activeSelf());
}

// Unlike the level reward, this event has no collection phase: balance and text both read 300 +
// 120 = 420 as soon as Raise returns.
TEST_F(CoinDisplayTest, AFarmRewardIsCreditedAtOnce) {
    Frames(1);
    ObjectiveInfoUI::OnCollectCoins.Raise(120, nullptr);
    EXPECT_EQ(CoinManager::numCoins, 420);
    EXPECT_EQ(text_->text, "420");
}

// Each listener would leave its own trace if it still reacted: 420 from the reward alone, 250 from
// the purchase alone, 370 from both. Only a display deaf to both events leaves 300.
TEST_F(CoinDisplayTest, AHiddenDisplayNoLongerReacts) {
    Frames(1);
    coins_->gameObject()->SetActive(false);
    ObjectiveInfoUI::OnCollectCoins.Raise(120, nullptr);
    UnlockLevelPanel::OnLevelPurchased.Raise(50);
    EXPECT_EQ(CoinManager::numCoins, 300);
}

namespace {
class PickUpPathTest : public testing_support::RuntimeTest {
  protected:
    // The flight object is made inactive before the component is added, so nothing starts until a
    // test activates it, after all fields are set.
    PickUpPath* Make(int coins, float spawning, float start) {
        BuildScope scope;
        Canvas* canvas = ui::MakeCanvas("UI");
        RectTransform* flight = ui::MakeStretched(canvas, "Flight");
        flight->gameObject()->SetActive(false);
        auto* path = flight->gameObject()->AddComponent<PickUpPath>();
        path->pointStart = ui::MakeRect(flight, "Start", ui::kCenter, ui::kCenter, {0, 0}, {1, 1});
        path->pointEnd =
            ui::MakeRect(flight, "End", ui::kTopRight, ui::kTopRight, {-100, -100}, {1, 1});
        // Coins become children of the flight itself, which is where Flying looks for them by the
        // name "Coin".
        path->parent = flight->gameObject();
        path->coin = {"Coin", [](SceneObject* parent) {
                          return ui::MakeRect(parent, "Coin", ui::kCenter, ui::kCenter, {0, 0},
                                              {50, 50})
                              ->gameObject();
                      }};
        path->numberOfCoins = coins;
        path->TimeSpwaning = spawning;
        path->TimeToStart = start;
        path->SpawnDistance = 100;
        return path;
    }
    // Counts the coins that exist now, whereas count() on the path goes on counting those already
    // gone.
    static int Flying(PickUpPath* path) {
        int n = 0;
        for (SceneObject* c : path->transform().children()) n += c->name == "Coin";
        return n;
    }
};
}  // namespace

TEST_F(PickUpPathTest, CoinsAreSpawnedEvenlyAfterTheStartDelay) {
    PickUpPath* path = Make(5, 1.0f, 0.5f);
    path->gameObject()->SetActive(true);
    RunSeconds(0.45f);
    EXPECT_EQ(path->count(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(path->count(), 1);
    EXPECT_TRUE(path->pointStart->gameObject()->activeSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(path->count(), 2);
    RunSeconds(0.65f);
    EXPECT_EQ(path->count(), 5);
    // The start point stays visible while coins are still to come and is hidden once the last has
    // been spawned.
    EXPECT_FALSE(path->pointStart->gameObject()->activeSelf());
    EXPECT_EQ(Flying(path), 5);
    // Each coin shrinks away and is gone 3 s after it was spawned.
    RunSeconds(2.2f);
    EXPECT_LT(Flying(path), 5);
    RunSeconds(0.8f);
    EXPECT_EQ(Flying(path), 0);
}

// Disabling does not reset the count, so the second flight brings it to 2 rather than back to 1.
TEST_F(PickUpPathTest, NoCoinsStillFliesOneAndCountKeepsGrowing) {
    PickUpPath* path = Make(0, 1.0f, 0.0f);
    path->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(path->count(), 1);
    path->gameObject()->SetActive(false);
    path->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(path->count(), 2);
}

TEST_F(PickUpPathTest, ACoinFliesFromTheStartToTheEndInOneSecond) {
    PickUpPath* path = Make(1, 0.0f, 0.0f);
    struct Landings : Trackable {
        int n = 0;
        void Landed() { ++n; }
    } landings;
    path->OnCoinLanded.Subscribe(&landings, &Landings::Landed);
    path->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(Flying(path), 1);
    SceneObject* coin = path->transform().children().back();
    // Coin and end point share the flight as parent, so their local positions can be compared
    // directly.
    Vec3 end = path->pointEnd->transform().localPosition();
    // Full size all the way (a player sees the coin), landing once at the end...
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
    EXPECT_EQ(landings.n, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(landings.n, 1);
    EXPECT_NEAR(coin->transform().localPosition().x, end.x, 0.01f);
    EXPECT_NEAR(coin->transform().localPosition().y, end.y, 0.01f);
    // ...then it pops away.
    RunSeconds(0.25f);
    EXPECT_LT(coin->transform().localScale().x, 0.05f);
}

// Each enabling exchanges the two fields, so the second one restores the first layout. The
// original pointers are therefore taken before the object is activated.
TEST_F(PickUpPathTest, ReversedMovementSwapsTheEndsAtEveryEnabling) {
    PickUpPath* path = Make(1, 0.0f, 0.0f);
    path->reverseMovement = true;
    RectTransform* start = path->pointStart.get();
    RectTransform* end = path->pointEnd.get();
    path->gameObject()->SetActive(true);
    EXPECT_EQ(path->pointStart.get(), end);
    path->gameObject()->SetActive(false);
    path->gameObject()->SetActive(true);
    EXPECT_EQ(path->pointStart.get(), start);
}
