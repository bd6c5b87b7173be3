// Every text a player reads, by a stable id. The id ("settings.music") is what the tables of
// src/shared/texts/texts_<code>.cpp are keyed by and what code asks for through TextId; ids are
// never renamed once translated (a renamed id is a new text in every language). A counted text
// ("P") has one table entry per plural form of the language: "<id>#one", "<id>#other", ...
// Placeholders in a text are written {name}: {n} is a number, written with the language's
// thousands separator; any other name is a word or phrase the code fills in (a building's name).
//
// X(Name, "id") plain text; P(Name, "id") counted text.
#pragma once
#include <cstdint>

// The list is written once and expanded by whoever passes two macros for X and P, each taking a
// name and an id string, so whatever is generated from it agrees in content and order. A new text
// is one new line here. The headings inside must stay block comments: the backslashes join all
// lines into one before comments are removed, so a // comment would swallow the rest of the list.
// For the same reason every line but the last needs its backslash, and a blank line in between
// would end the macro early.
#define FARMSTEAD_TEXT_IDS(X, P)                                  \
    /* Level screen: the head-up display and the pause overlay */ \
    X(HudTime, "hud.time")                                        \
    X(PausePaused, "pause.paused")                                \
    X(PausePlayOn, "pause.play_on")                               \
    X(HudPlay, "hud.play")                                        \
    /* Level end panels */                                        \
    X(WinTitle, "win.title")                                      \
    X(WinNoThanks, "win.no_thanks")                               \
    X(WinProgress, "win.progress")                                \
    X(LevelNumber, "level.number")                                \
    X(LossTitle, "loss.title")                                    \
    X(LossRetry, "loss.retry")                                    \
    X(LossFarm, "loss.farm")                                      \
    X(LossOutOfHearts, "loss.out_of_hearts")                      \
    X(LossOutOfGoods, "loss.out_of_goods")                        \
    X(LossOutOfSeeds, "loss.out_of_seeds")                        \
    X(LossOutOfTime, "loss.out_of_time")                          \
    X(LossCrashed, "loss.crashed")                                \
    /* Praise while playing and the line on the win panel */      \
    X(PraiseGreat, "praise.great")                                \
    X(PraiseNice, "praise.nice")                                  \
    X(PraisePerfect, "praise.perfect")                            \
    X(PraiseAwesome, "praise.awesome")                            \
    X(PraiseJustRight, "praise.just_right")                       \
    X(PraiseDelivered, "praise.delivered")                        \
    X(PraiseSpecialDelivery, "praise.special_delivery")           \
    X(PraiseDoorstep, "praise.doorstep")                          \
    X(PraiseGreatThrow, "praise.great_throw")                     \
    X(PraiseNiceAim, "praise.nice_aim")                           \
    X(PraisePerfectPour, "praise.perfect_pour")                   \
    X(PraiseCreamy, "praise.creamy")                              \
    X(PraiseNoDropSpilt, "praise.no_drop_spilt")                  \
    X(PraiseSayCheese, "praise.say_cheese")                       \
    X(PraisePerfectSwirl, "praise.perfect_swirl")                 \
    X(PraiseGoudaJob, "praise.gouda_job")                         \
    X(PraiseSmooth, "praise.smooth")                              \
    X(PraiseGolden, "praise.golden")                              \
    X(PraiseGreatHarvest, "praise.great_harvest")                 \
    X(PraiseNiceSwerve, "praise.nice_swerve")                     \
    X(PraiseBountiful, "praise.bountiful")                        \
    X(PraiseSprouting, "praise.sprouting")                        \
    X(PraiseGreenThumb, "praise.green_thumb")                     \
    X(PraiseOnTheRow, "praise.on_the_row")                        \
    X(PraiseGrowingNicely, "praise.growing_nicely")               \
    X(PraiseSnugFit, "praise.snug_fit")                           \
    X(PraiseLookingSharp, "praise.looking_sharp")                 \
    X(PraiseDapper, "praise.dapper")                              \
    X(PraiseSpotOn, "praise.spot_on")                             \
    X(PraiseNiceOne, "praise.nice_one")                           \
    X(WinWellDone, "win.well_done")                               \
    X(WinAmazing, "win.amazing")                                  \
    X(WinLevelComplete, "win.level_complete")                     \
    X(WinAllDelivered, "win.all_delivered")                       \
    X(WinTopCourier, "win.top_courier")                           \
    X(WinFreshMilk, "win.fresh_milk")                             \
    X(WinDairyChampion, "win.dairy_champion")                     \
    X(WinCheeseMaster, "win.cheese_master")                       \
    X(WinGrateWork, "win.grate_work")                             \
    X(WinBarnIsFull, "win.barn_is_full")                          \
    X(WinHarvestChampion, "win.harvest_champion")                 \
    X(WinFieldPlanted, "win.field_planted")                       \
    X(WinMasterGardener, "win.master_gardener")                   \
    X(WinCrowsBeware, "win.crows_beware")                         \
    X(WinWhatAScarecrow, "win.what_a_scarecrow")                  \
    X(WinWellDressed, "win.well_dressed")                         \
    /* Level hints */                                             \
    X(HintAim, "hint.aim")                                        \
    X(HintDeliverMilk, "hint.deliver_milk")                       \
    X(HintDeliverVegetables, "hint.deliver_vegetables")           \
    X(HintDeliverWheat, "hint.deliver_wheat")                     \
    X(HintDeliverCheese, "hint.deliver_cheese")                   \
    /* The farm */                                                \
    X(BuildingWheatField, "building.wheat_field")                 \
    X(BuildingVegetableFields, "building.vegetable_fields")       \
    X(BuildingCowPasture, "building.cow_pasture")                 \
    X(BuildingCheeseFactory, "building.cheese_factory")           \
    X(BuildingAppleOrchard, "building.apple_orchard")             \
    X(BuildingChickenCoop, "building.chicken_coop")               \
    X(FarmComingSoonBoard, "farm.coming_soon_board")              \
    X(UnlockComingSoon, "unlock.coming_soon")                     \
    X(UnlockExpand, "unlock.expand")                              \
    X(UnlockNextLevel, "unlock.next_level")                       \
    /* The farm tutorial's sentences, in order */                 \
    X(FarmTutorialWelcome, "farm_tutorial.welcome")               \
    X(FarmTutorialPurpose, "farm_tutorial.purpose")               \
    X(FarmTutorialTapWheat, "farm_tutorial.tap_wheat")            \
    X(FarmTutorialBuyLevel, "farm_tutorial.buy_level")            \
    X(FarmTutorialCollect, "farm_tutorial.collect")               \
    X(FarmTutorialExpand, "farm_tutorial.expand")                 \
    X(FarmTutorialUpgradeTruck, "farm_tutorial.upgrade_truck")    \
    /* The settings panel */                                      \
    X(SettingsTitle, "settings.title")                            \
    X(SettingsVersion, "settings.version")                        \
    X(SettingsMusic, "settings.music")                            \
    X(SettingsSounds, "settings.sounds")                          \
    X(SettingsVibration, "settings.vibration")                    \
    X(SettingsLargerText, "settings.larger_text")                 \
    X(SettingsReducedMotion, "settings.reduced_motion")           \
    X(SettingsColourSafe, "settings.colour_safe")                 \
    X(SettingsLanguage, "settings.language")                      \
    X(SettingsBackToFarm, "settings.back_to_farm")                \
    X(SettingsPromo, "settings.promo")                            \
    X(SettingsReport, "settings.report")                          \
    X(ReportSaved, "report.saved")                                \
    X(ReportDownloaded, "report.downloaded")                      \
    X(ReportFailed, "report.failed")                              \
    X(ReportUnavailable, "report.unavailable")                    \
    /* The game's own full-screen ads */                          \
    X(AdTitle, "ad.title")                                        \
    X(AdInterstitial, "ad.interstitial")                          \
    X(AdRewarded, "ad.rewarded")                                  \
    /* The browser page, around the game */                       \
    X(PageTitle, "page.title")                                    \
    X(PageLoading, "page.loading")                                \
    X(PagePlayHere, "page.play_here")                             \
    X(PageTurnUpright, "page.turn_upright")                       \
    X(PageNoWebgl, "page.no_webgl")                               \
    X(PageContextLost, "page.context_lost")                       \
    X(PageSaveFailed, "page.save_failed")                         \
    X(PageOpenElsewhere, "page.open_elsewhere")                   \
    X(PageMovedElsewhere, "page.moved_elsewhere")                 \
    X(PageNoStorage, "page.no_storage")                           \
    X(PageLoadFailed, "page.load_failed")                         \
    X(PageNoDrawing, "page.no_drawing")                           \
    X(PageStopped, "page.stopped")

namespace texts {

// Keeps the name, drops the id string and adds the comma that separates enumerators. It serves for
// both X and P because a counted text takes a single TextId, however many plural forms a
// language's table has for it. The macro is undefined right after use, so it does not leak into
// files that include this header, whereas the list itself stays defined for them to expand.
#define FARMSTEAD_TEXT_ENUM(name, id) name,
// Values follow the order of the list from 0: HudTime is 0, PausePaused 1, PausePlayOn 2, HudPlay
// 3, WinTitle 4. A line inserted in the middle therefore shifts the values after it, so anything
// that must outlast a rebuild should hold the id string and not the number. `count` comes after
// the last entry, PageStopped, and so equals the number of texts. It also serves as the "no text"
// value, so check for it before using a TextId to look something up. It has to stay last: an entry
// placed after it would lie outside the range it marks.
enum class TextId : uint16_t { FARMSTEAD_TEXT_IDS(FARMSTEAD_TEXT_ENUM, FARMSTEAD_TEXT_ENUM) count };
#undef FARMSTEAD_TEXT_ENUM

// The number of real texts, as an int for array sizes and loops: valid ids run from 0 to
// kTextCount - 1, and `count` itself is not one of them. It is derived from the enum, so it grows
// with the list and needs no upkeep. A counted text adds 1 here, not one per plural form, so this
// is not the number of entries in a language's table once the list has counted texts.
inline constexpr int kTextCount = static_cast<int>(TextId::count);

}  // namespace texts
