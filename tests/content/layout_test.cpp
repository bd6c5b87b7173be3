// Every scene's UI on the four phone shapes, checked from the frame's draw list and the live UI:
// everything drawn on screen lies inside the screen, every text fits its rectangle at its size,
// and every button is big enough for a finger (120 px on its short side at 1080 px width).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "farm/home_building.h"
#include "farm/home_tutorial.h"
#include "farm/home_vehicle_ui.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "platform/data_folder.h"
#include "platform/locale/catalog.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_order.h"
#include "shared/player_choices.h"
#include "shared/texts/texts.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

namespace {
using namespace platform;

// Portrait screen size in pixels. The same two numbers are given to Screen::SetSize and then used
// as the limits the drawings and buttons are held to.
struct Shape {
    int width, height;
};
// Width over height runs from 0.45 (720x1600) to 0.75 (1536x2048), so both tall and squat layouts
// are covered. The 720 entry also differs in scale: 120 px at 1080 becomes 80 px there.
constexpr Shape kShapes[] = {{1080, 1920}, {1080, 2340}, {720, 1600}, {1536, 2048}};

// One way of showing a scene: what to set up before it loads and what to open after.
struct View {
    const char* name;
    const char* scene;
    std::function<void()> before;
    std::function<void(Runtime&)> after;
    float settle = 0.5f;  // seconds run after `after` before the checks
};

// The assertion returns from this helper only. A wrong name is recorded as a failure, and the
// caller goes on to measure the scene with the panel still closed.
void ShowObject(Runtime& rt, const char* name) {
    SceneObject* o = rt.Find(name, true);
    ASSERT_TRUE(o) << "no " << name;
    o->SetActive(true);
}

std::vector<View> Views() {
    auto tutorialDone = [] {
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, true));
    };
    auto level = [](const char* objective) {
        return [objective] { level_test::PlayObjective(objective, 0, 2); };
    };
    // Good moves in a row: praise texts (and bursts) at the random places they fly to.
    auto praise = [](Runtime& rt) {
        auto* feedback = rt.FindComponent<FeedbackAsUI>(true);
        ASSERT_TRUE(feedback);
        for (int i = 0; i < 12; ++i) feedback->PlayHitVFX();
    };
    auto win = [](Runtime&) {
        ASSERT_TRUE(UIManager::Instance);
        UIManager::Instance->PlayLevel();
        UIManager::Instance->LevelCompletedUI(true);
    };
    auto lose = [](Runtime&) {
        ASSERT_TRUE(UIManager::Instance && LevelManager::Instance);
        UIManager::Instance->PlayLevel();
        LevelManager::Instance->ForceLevelFinish();
    };
    return {
        {"fresh farm", "SCE_Home", [] {}, [](Runtime&) {}},
        {"farm sale panel", "SCE_Home", tutorialDone,
         [](Runtime& rt) { ShowObject(rt, "UnlockBuildingPanel"); }},
        {"farm level panel", "SCE_Home", tutorialDone,
         [](Runtime& rt) { ShowObject(rt, "UnlockLevelPanel"); }},
        {"farm settings", "SCE_Home", tutorialDone,
         [](Runtime& rt) { ShowObject(rt, "HomeUI/SettingsButton/SettingsPanel"); }},
        {"delivery", "SCE_Level1", level("Wheat"), [](Runtime&) {}},
        {"level settings", "SCE_Level2", level("Milk"),
         [](Runtime& rt) { ShowObject(rt, "LevelUI/SettingsButton/SettingsPanel"); }},
        {"milk", "SCE_Level2", level("Milk"), [](Runtime&) {}},
        {"cheese", "SCE_Level3", level("Cheese"), [](Runtime&) {}},
        {"harvest", "SCE_Level4", level("Wheat"), [](Runtime&) {}},
        {"plant", "SCE_Level5", level("Vegetables"), [](Runtime&) {}},
        {"scarecrow", "SCE_Level6", level("Apples"), [](Runtime&) {}},
        {"delivery praise", "SCE_Level1", level("Wheat"), praise},
        {"plant praise", "SCE_Level5", level("Vegetables"), praise},
        // The level won in play: the win text pops, then keeps clear of the panel's card.
        {"win text", "SCE_Level4", level("Wheat"), win, 1.8f},
        {"win text at its pop", "SCE_Level1", level("Wheat"), win, 0.6f},
        // Lost in play: the loss panel says why.
        {"plant loss", "SCE_Level5", level("Vegetables"), lose, 2.5f},
        {"harvest loss", "SCE_Level4", level("Wheat"), lose, 2.5f},
        {"win panel", "SCE_Level2", level("Milk"),
         [](Runtime& rt) { ShowObject(rt, "WinLevelPanel"); }},
        {"loss panel", "SCE_Level2", level("Milk"),
         [](Runtime& rt) { ShowObject(rt, "LooseLevelPanel"); }},
    };
}

// Walks up the parents and puts each name in front, root included, giving a form such as
// LevelUI/SettingsButton/SettingsPanel. That is also how Find is given its paths, so a reported
// path can be looked up directly.
std::string PathOf(SceneObject* o) {
    std::string path = o->name;
    for (Transform* p = o->transform().parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

// A graphic the player sees: active, enabled, under a showing canvas, not fully transparent.
bool Showing(Graphic* g) {
    // An alpha of 0.01 or less counts as invisible, so images kept only to catch taps or faded out
    // are not measured.
    if (!g->isActiveAndEnabled() || g->color.w <= 0.01f) return false;
    return ShowingCanvas(g->gameObject()) != nullptr;
}

// Every check runs with the larger-text choice off and on.
class Layout : public testing_support::RuntimeTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = testing_support::FreshTestFolder("farmstead-layout");
        DataFolder::SetPath(dir_.string());
        AdNetwork::Use(std::make_shared<FakeAdNetwork>());
        if (!render::Font::Get(false).loaded()) GTEST_SKIP() << "no system font to measure with";
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        Text::SetScale(1);
        RuntimeTest::TearDown();
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    // The player's larger-text choice for this run (the test's parameter), stored as the settings
    // panel stores it: the scene's sound registry applies it as the scene loads.
    void UseTextChoice() {
        Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kLargerText), GetParam() ? 1 : 0);
    }
    std::filesystem::path dir_;
};

TEST(LayoutDrawList, BuildsWithoutADisplay) {
    // The draw list comes from the backend-neutral renderer library: building one needs no GL.
    render::DrawList list;
    // No fixture and no loaded scene here: the list has to take its size from Screen alone.
    render::BuildDrawList(list);
    EXPECT_EQ(list.width, Screen::width());
}

// Whether `shown` is one of the current language's texts (placeholders standing for anything), a
// number or sign alone, or a language's own name: anything else is a literal left in the code.
bool FromTheTable(const std::string& shown) {
    if (shown.find_first_not_of("0123456789.,:+-x/ \xC2\xA0\xE2\x80\xAF") == std::string::npos)
        return true;
    for (platform::locale::Language l : platform::locale::kLanguages)
        if (shown == platform::locale::NativeName(l)) return true;
    for (const char* hand : {"X"})  // the ad card's close mark
        if (shown == hand) return true;
    auto matches = [&shown](std::string_view pattern) {
        // Literal pieces between placeholders, in order.
        size_t at = 0, i = 0;
        bool anchored = true;
        while (i <= pattern.size()) {
            const size_t open = pattern.find('{', i);
            const std::string_view piece =
                pattern.substr(i, (open == std::string_view::npos ? pattern.size() : open) - i);
            if (open == std::string_view::npos)  // the last piece ends the text
                return shown.size() >= at + piece.size() &&
                       shown.compare(shown.size() - piece.size(), piece.size(), piece) == 0 &&
                       (!anchored || shown.size() == at + piece.size());
            const size_t found = shown.find(piece, at);
            if (found == std::string::npos || (anchored && found != at)) return false;
            at = found + piece.size();
            i = pattern.find('}', open);
            if (i == std::string_view::npos) return false;
            ++i;
            anchored = false;
        }
        return false;
    };
    const platform::locale::Language current = platform::locale::Catalog::current();
    for (platform::locale::Language l : {current, platform::locale::Language::en})
        if (const auto* table = platform::locale::Catalog::TableOf(l))
            for (const auto& e : table->entries)
                if (matches(e.text)) return true;
    return false;
}

// The picture a text lies on: its nearest ancestor with a showing image (a card, a button, a
// chip). Texts on different pictures are stacked in draw order, not laid out side by side.
SceneObject* CardOf(Graphic* text) {
    for (Transform* t = text->transform().parent(); t; t = t->parent())
        if (auto* image = t->gameObject()->GetComponent<Image>(); image && Showing(image))
            return t->gameObject();
    return nullptr;
}

// Every view at every phone shape in `language`: the faults found.
std::vector<std::string> CheckViews(platform::locale::Language language,
                                    const std::function<void()>& useTextChoice,
                                    const std::function<void(float)>& runSeconds, int& texts,
                                    int& grown, int& full) {
    std::vector<std::string> faults;
    const bool english = language == platform::locale::Language::en;
    const bool japanese = language == platform::locale::Language::ja;
    for (const Shape& shape : kShapes) {
        for (const View& view : Views()) {
            Runtime::Reset();
            content::RegisterScenes();
            texts::SetLanguage(language);
            Screen::SetSize(shape.width, shape.height);
            useTextChoice();
            view.before();
            if (!Runtime::Get().LoadSceneNow(view.scene)) {
                faults.push_back(std::string(view.scene) + " does not load");
                continue;
            }
            runSeconds(1.5f);
            view.after(Runtime::Get());
            runSeconds(view.settle);
            const std::string where = std::string(platform::locale::Code(language)) + " " +
                                      view.name + " at " + std::to_string(shape.width) + "x" +
                                      std::to_string(shape.height) + ": ";
            // 1. Everything the screen-space UI draws lies on the screen (1 px of slack for
            // anti-aliased edges).
            render::DrawList list;
            render::BuildDrawList(list);
            EXPECT_GE(list.screenView, 0);
            int screenCommands = 0;
            for (const render::DrawCommand& c : list.commands) {
                if (c.view != list.screenView || c.kind != render::DrawCommand::Kind::Triangles)
                    continue;
                ++screenCommands;
                Vec2 lo(1e9f), hi(-1e9f);
                for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
                    lo = glm::min(lo, Vec2(list.vertices[i].position));
                    hi = glm::max(hi, Vec2(list.vertices[i].position));
                }
                if (lo.x < -1 || lo.y < -1 || hi.x > shape.width + 1 || hi.y > shape.height + 1)
                    faults.push_back(where + "a drawing reaches off screen (" +
                                     std::to_string(lo.x) + "," + std::to_string(lo.y) + ")-(" +
                                     std::to_string(hi.x) + "," + std::to_string(hi.y) + ")");
            }
            EXPECT_GT(screenCommands, 0) << where << "no screen UI drawn";

            // The end panels' cards, where they show: no floating text is drawn over them.
            std::vector<Rect> cards;
            for (const char* card : {"WinLevelPanel/Card", "LooseLevelPanel/Card"})
                if (SceneObject* o = Runtime::Get().Find(card, true); o && o->activeInHierarchy())
                    cards.push_back(o->GetComponent<RectTransform>()->screenRect());

            // The boxed texts drawn, with their laid-out lines (checked for overlaps below).
            struct Shown {
                std::string text;
                Graphic* graphic;
                render::TextLayout layout;
            };
            std::vector<Shown> shownTexts;
            // 2. Texts fit their rectangles; 3. buttons are finger-sized.
            const float widthScale = static_cast<float>(shape.width) / 1080.0f;
            for (Graphic* g : Graphic::all()) {
                if (!Showing(g)) continue;
                Canvas* canvas = ShowingCanvas(g->gameObject());
                RectTransform* rect = g->rectTransform();
                if (!rect) continue;
                if (auto* text = dynamic_cast<Text*>(g); text && !text->text.empty()) {
                    if (!FromTheTable(text->text))
                        faults.push_back(where + "text \"" + text->text +
                                         "\" is not from the text table, in " +
                                         PathOf(g->gameObject()));
                    if (!english && text->text != platform::locale::NativeName(language)) {
                        for (const auto& e : texts::TextsEn().entries)
                            if (text->text == e.text &&
                                platform::locale::Catalog::FindIn(language, e.id) != e.text)
                                faults.push_back(where + "text \"" + text->text +
                                                 "\" is shown in English in " +
                                                 PathOf(g->gameObject()));
                    }
                    const render::Font& font = render::Font::Get(text->bold);
                    const Rect r = rect->rect();
                    // The size it is drawn at (larger with larger text, where it has room).
                    const float size = render::DrawnFontSize(*text);
                    ++texts;
                    if (size > static_cast<float>(text->fontSize) + 0.5f) ++grown;
                    if (size >= 0.95f * Text::scale() * static_cast<float>(text->fontSize)) ++full;
                    // The laid-out lines: each within the width, all of them (ascent of the
                    // first to descent of the last) within the height.
                    render::TextLayout layout;
                    font.Layout(text->text, size, r, text->alignment, layout);
                    // A text in a zero-size box (floating praise and win texts) has no width to
                    // wrap in: one line per line of its own, drawn on screen (check 1).
                    if (r.width <= 0.5f && r.height <= 0.5f) {
                        const size_t own = 1 + static_cast<size_t>(std::count(
                                                   text->text.begin(), text->text.end(), '\n'));
                        if (layout.lines.size() != own)
                            faults.push_back(where + "text \"" + text->text + "\" breaks into " +
                                             std::to_string(layout.lines.size()) + " lines in " +
                                             PathOf(g->gameObject()));
                        Vec2 lo(1e9f), hi(-1e9f);  // its glyphs on the screen
                        for (const render::GlyphQuad& q : layout.glyphs)
                            for (Vec2 corner :
                                 {q.min, q.max, Vec2(q.min.x, q.max.y), Vec2(q.max.x, q.min.y)}) {
                                const Vec2 p(g->transform().TransformPoint(Vec3(corner, 0)));
                                lo = glm::min(lo, p);
                                hi = glm::max(hi, p);
                            }
                        for (const Rect& card : cards)
                            if (lo.x < card.xMax() && card.x < hi.x && lo.y < card.yMax() &&
                                card.y < hi.y)
                                faults.push_back(where + "text \"" + text->text +
                                                 "\" is drawn over an end panel");
                        continue;
                    }
                    float widest = 0;
                    for (const render::TextLine& line : layout.lines)
                        widest = std::max(widest, line.width);
                    const int lines = static_cast<int>(layout.lines.size());
                    const float tall = font.LineHeight(size) * static_cast<float>(lines - 1) +
                                       font.Ascent(size) - font.Descent(size);
                    if (widest > r.width + 0.5f || tall > r.height + 0.5f)
                        faults.push_back(where + "text \"" + text->text + "\" at size " +
                                         std::to_string(size) + " overflows " +
                                         PathOf(g->gameObject()));
                    if (layout.brokeWord && !japanese)
                        faults.push_back(where + "text \"" + text->text +
                                         "\" breaks a word between letters in " +
                                         PathOf(g->gameObject()));
                    shownTexts.push_back({text->text, g, layout});
                }
                if (auto* button = g->GetComponent<Button>();
                    button && button->IsInteractable() && g->raycastTarget) {
                    const Rect s = rect->screenRect();
                    // Screen-space UI scales with the screen's width; the farm's world-space
                    // panels with its height on screens as wide as 9:16 or wider, and with its
                    // width on narrower ones (the farm camera keeps the farm's width in view).
                    const float minimum =
                        120.0f *
                        (canvas->screenSpace()
                             ? widthScale
                             : std::min(widthScale, static_cast<float>(shape.height) / 1920.0f));
                    if (std::min(s.width, s.height) + 0.5f < minimum)
                        faults.push_back(where + "button " + PathOf(g->gameObject()) + " is " +
                                         std::to_string(static_cast<int>(s.width)) + "x" +
                                         std::to_string(static_cast<int>(s.height)) + " px");
                    if (canvas->screenSpace() &&
                        (s.x < -1 || s.y < -1 || s.xMax() > shape.width + 1 ||
                         s.yMax() > shape.height + 1))
                        faults.push_back(where + "button " + PathOf(g->gameObject()) +
                                         " is off screen");
                }
            }
            // 4. No two texts drawn over each other (their glyphs' screen boxes, on screen-space
            // canvases).
            std::vector<std::pair<const Shown*, Rect>> boxes;
            std::vector<SceneObject*> cardsOf;  // the picture each text lies on
            for (const Shown& t : shownTexts) {
                Canvas* canvas = ShowingCanvas(t.graphic->gameObject());
                if (!canvas || !canvas->screenSpace() || t.layout.glyphs.empty()) continue;
                Vec2 lo(1e9f), hi(-1e9f);
                for (const render::GlyphQuad& q : t.layout.glyphs)
                    for (Vec2 corner : {q.min, q.max}) {
                        const Vec2 p(t.graphic->transform().TransformPoint(Vec3(corner, 0)));
                        lo = glm::min(lo, p);
                        hi = glm::max(hi, p);
                    }
                boxes.push_back({&t, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
                cardsOf.push_back(CardOf(t.graphic));
            }
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t k = i + 1; k < boxes.size(); ++k) {
                    const Rect& a = boxes[i].second;
                    const Rect& b = boxes[k].second;
                    if (cardsOf[i] == cardsOf[k] && a.x + 1 < b.xMax() && b.x + 1 < a.xMax() &&
                        a.y + 1 < b.yMax() && b.y + 1 < a.yMax())
                        faults.push_back(where + "text \"" + boxes[i].first->text +
                                         "\" overlaps \"" + boxes[k].first->text + "\"");
                }
        }
    }
    texts::SetLanguage(platform::locale::Language::en);
    return faults;
}

TEST_P(Layout, EverySceneFitsEveryPhoneShape) {
    // Texts checked, those drawn larger than their font size, and those at nearly the full scale.
    int texts = 0, grown = 0, full = 0;
    const std::vector<std::string> faults = CheckViews(
        platform::locale::Language::en, [this] { UseTextChoice(); }, [](float t) { RunSeconds(t); },
        texts, grown, full);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    std::printf("layout: of %d texts %d drawn larger than their font size, %d at %.2fx or more\n",
                texts, grown, full, 0.95 * Text::scale());
    if (GetParam()) {
        EXPECT_GT(grown, texts / 2) << "larger text leaves most texts as they are";
    }
}

// The same views in every other language: long lines shrink or wrap between words, nothing
// overflows or overlaps, and every text shown is the language's own, from the text table.
TEST_P(Layout, EveryViewFitsInEveryLanguage) {
    int texts = 0, grown = 0, full = 0;
    for (platform::locale::Language language : platform::locale::kLanguages) {
        if (language == platform::locale::Language::en) continue;
        for (const std::string& f : CheckViews(
                 language, [this] { UseTextChoice(); }, [](float t) { RunSeconds(t); }, texts,
                 grown, full))
            ADD_FAILURE() << f;
    }
    EXPECT_GT(texts, 0);
}

// The level HUD's buttons and badges sit apart on every phone shape: the settings gear, both
// level badges, the coin display, the timer and the play button.
TEST_P(Layout, LevelHudPiecesDoNotOverlap) {
    const char* const pieces[] = {"SettingsButton", "CurrentLevel", "NextLevel",
                                  "CoinDisplay",    "TimerText",    "PlayButton"};
    struct Level {
        const char* scene;
        const char* objective;
    };
    const Level levels[] = {{"SCE_Level1", "Wheat"},      {"SCE_Level2", "Milk"},
                            {"SCE_Level3", "Cheese"},     {"SCE_Level4", "Wheat"},
                            {"SCE_Level5", "Vegetables"}, {"SCE_Level6", "Apples"}};
    std::vector<std::string> faults;
    for (const Shape& shape : kShapes) {
        for (const Level& level : levels) {
            Runtime::Reset();
            content::RegisterScenes();
            Screen::SetSize(shape.width, shape.height);
            UseTextChoice();
            level_test::PlayObjective(level.objective, 0, 2);
            ASSERT_TRUE(rt().LoadSceneNow(level.scene)) << level.scene;
            RunSeconds(0.5f);
            const std::string where = std::string(level.scene) + " at " +
                                      std::to_string(shape.width) + "x" +
                                      std::to_string(shape.height) + ": ";
            std::vector<std::pair<std::string, Rect>> rects;
            for (const char* piece : pieces) {
                SceneObject* o = rt().Find(std::string("LevelUI/") + piece, true);
                if (!o) {
                    faults.push_back(where + "no LevelUI/" + piece);
                    continue;
                }
                auto* rect = o->GetComponent<RectTransform>();
                ASSERT_TRUE(rect) << piece;
                rects.emplace_back(piece, rect->screenRect());
            }
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t k = i + 1; k < rects.size(); ++k) {
                    const Rect& a = rects[i].second;
                    const Rect& b = rects[k].second;
                    if (a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                        faults.push_back(where + rects[i].first + " overlaps " + rects[k].first);
                }
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// What the player sees of a UI subtree on screen: the union of the screen rectangles of its
// showing graphics (none: an empty rectangle).
Rect ShownRect(SceneObject* root) {
    Rect all{0, 0, 0, 0};
    bool any = false;
    for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
        if (!Showing(g) || !g->rectTransform()) continue;
        if (auto* text = dynamic_cast<Text*>(g); text && text->text.empty()) continue;
        const Rect r = g->rectTransform()->screenRect();
        if (!any) {
            all = r;
            any = true;
            continue;
        }
        const float x = std::min(all.x, r.x), y = std::min(all.y, r.y);
        all = Rect{x, y, std::max(all.xMax(), r.xMax()) - x, std::max(all.yMax(), r.yMax()) - y};
    }
    return all;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.width > 0 && b.width > 0 && a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() &&
           b.y < a.yMax();
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," +
           std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.width)) +
           "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

// The farm at its default zoom, fresh, half way and late in the game (every building owned,
// runs under way with their bars, a reward waiting), on every phone shape: no two buildings'
// labels (objective panels) overlap, nor a building's label and a vehicle's upgrade UI.
TEST_P(Layout, FarmLabelsNeverOverlap) {
    struct Farm {
        const char* name;
        std::function<void()> change;  // applied to the store of a first visit
    };
    auto own = [](const char* building, const char* objective, int progress, bool reward) {
        GameProgress::GetBuilding(building)->isUnlocked = true;
        auto o = GameProgress::GetObjective(objective);
        o->progress = progress;
        o->maxLevelUnlocked = progress;
        o->hasRewardToClaim = reward;
        o->timesCompleted = 3;
    };
    const Farm farms[] = {
        {"fresh", [] {}},
        {"half way",
         [&] {
             GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, true));
             CoinManager::SetCoins(200);
             own("WheatField", "Wheat", 1, false);
             GameProgress::GetObjective("Wheat")->maxLevelUnlocked = 0;
             own("VegetablesFields", "Vegetables", 0, false);
         }},
        {"late",
         [&] {
             GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, true));
             CoinManager::SetCoins(1000);
             own("WheatField", "Wheat", 1, false);
             own("VegetablesFields", "Vegetables", 1, false);
             own("Cows", "Milk", 0, true);
             own("CheeseFactory", "Cheese", 1, false);
             own("AppleFarm", "Apples", 0, false);
             own("ChickenField", "Chickens", 0, false);
         }},
    };
    std::vector<std::string> faults;
    for (const Shape& shape : kShapes) {
        for (const Farm& farm : farms) {
            Runtime::Reset();
            content::RegisterScenes();
            Screen::SetSize(shape.width, shape.height);
            ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
            RunSeconds(0.2f);
            farm.change();
            ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
            RunSeconds(1.5f);
            const std::string where = std::string(farm.name) + " farm at " +
                                      std::to_string(shape.width) + "x" +
                                      std::to_string(shape.height) + ": ";
            std::vector<std::pair<std::string, Rect>> labels;
            for (HomeBuilding* b : rt().FindComponents<HomeBuilding>())
                if (auto* panel = b->GetComponentInChildren<ObjectiveInfoUI>())
                    labels.emplace_back(b->GetNameID(), ShownRect(panel->gameObject()));
            for (HomeVehicleUI* v : rt().FindComponents<HomeVehicleUI>())
                labels.emplace_back(v->gameObject()->transform().parentObject()->name,
                                    ShownRect(v->gameObject()));
            EXPECT_GE(labels.size(), 8u) << where;
            for (size_t i = 0; i < labels.size(); ++i)
                for (size_t k = i + 1; k < labels.size(); ++k)
                    if (Overlap(labels[i].second, labels[k].second))
                        faults.push_back(where + "the label of " + labels[i].first + " " +
                                         Describe(labels[i].second) + " overlaps that of " +
                                         labels[k].first + " " + Describe(labels[k].second));
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The farm tutorial's ring points at the farm; while a sale panel is open over it (which the
// player then acts on), the ring is never drawn over the panel, at any step that shows it.
TEST_P(Layout, TutorialRingStaysUnderPanels) {
    std::vector<std::string> faults;
    int checked = 0;
    for (const Shape& shape : kShapes) {
        for (int step = 2; step <= 6; ++step) {
            for (const char* panelName : {"UnlockBuildingPanel", "UnlockLevelPanel"}) {
                Runtime::Reset();
                content::RegisterScenes();
                Screen::SetSize(shape.width, shape.height);
                GameProgress::LoadTutorialData(std::make_shared<TutorialData>(step, false));
                ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
                RunSeconds(3.0f);  // the box's fade-in and the camera's flight to the step
                auto* tutorial = rt().FindComponent<HomeTutorial>();
                ASSERT_TRUE(tutorial && tutorial->focus);
                ShowObject(rt(), panelName);
                RunSeconds(0.2f);
                SceneObject* panel = rt().Find(panelName, true);
                SceneObject* card = rt().Find(std::string(panelName) + "/Card", true);
                ASSERT_TRUE(panel && card);
                SceneObject* target = tutorial->currentTutorialStep
                                          ? tutorial->currentTutorialStep->_focusObject.get()
                                          : nullptr;
                bool pointsInto = false;
                for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
                    pointsInto |= t->gameObject() == panel;
                if (pointsInto) continue;
                const std::string where = std::string("step ") + std::to_string(step) + " with " +
                                          panelName + " at " + std::to_string(shape.width) + "x" +
                                          std::to_string(shape.height) + ": ";
                Canvas* cardCanvas = ShowingCanvas(card);
                ASSERT_TRUE(cardCanvas) << where;
                UiOrderKey cardKey, ringKey;
                MakeUiOrderKey(*cardCanvas, card, cardKey);
                const Rect cardRect = card->GetComponent<RectTransform>()->screenRect();
                for (Graphic* g : tutorial->focus->GetComponentsInChildren<Graphic>()) {
                    if (!Showing(g)) continue;
                    ++checked;
                    Canvas* canvas = ShowingCanvas(g->gameObject());
                    if (!Overlap(g->rectTransform()->screenRect(), cardRect)) continue;
                    MakeUiOrderKey(*canvas, g->gameObject(), ringKey);
                    if (UiAbove(ringKey, cardKey))
                        faults.push_back(where + "the ring " + PathOf(g->gameObject()) +
                                         " is drawn over the panel");
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "the ring never showed";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(LargerText, Layout, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "On" : "Off";
                         });

}  // namespace
