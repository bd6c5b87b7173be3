// Praise texts are shown from a pool of text objects, each made with room for the longest praise
// of its level as any language writes it: showing praise in play never allocates, whatever the
// language (a UTF-8 text may be longer than its key, and the settings panel switches languages
// mid-level).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/feedback/feedback_as_ui.h"
#include "core/level/level_setup.h"
#include "farm_fixture.h"
#include "platform/locale/catalog.h"
#include "platform/ui/graphic.h"
#include "shared/object_pooling.h"
#include "shared/texts/texts.h"

namespace {
using namespace platform;

class PraiseRoom : public farm_test::FarmTest {
  protected:
    void TearDown() override {
        texts::SetLanguage(locale::Language::en);
        FarmTest::TearDown();
    }
};

TEST_F(PraiseRoom, EveryPooledTextHoldsTheLongestPraiseInEveryLanguage) {
    int levelsWithPraise = 0;
    for (const farm_test::LevelObjective& level : farm_test::kLevelObjectives) {
        SCOPED_TRACE(level.scene);
        Restart();
        texts::SetLanguage(locale::Language::en);
        level_test::PlayObjective(level.objective, 0, 2, 0, 1);
        ASSERT_TRUE(rt().LoadSceneNow(level.scene));
        Frames(2);
        auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
        if (!feedback || !feedback->textPool || feedback->hitTexts.empty()) continue;
        ++levelsWithPraise;
        size_t longest = 0;
        for (const std::string& key : feedback->hitTexts)
            for (locale::Language language : locale::kLanguages)
                longest = std::max(longest, locale::Catalog::FindIn(language, key).size());
        ASSERT_GT(longest, 0u);
        std::vector<Text*> pooled;
        std::vector<size_t> room;
        for (const auto& item : feedback->textPool->Objects()) {
            Text* text = item ? item->GetComponentInChildren<Text>(true) : nullptr;
            ASSERT_NE(text, nullptr);
            EXPECT_GE(text->text.capacity(), longest);
            pooled.push_back(text);
            room.push_back(text->text.capacity());
        }
        ASSERT_FALSE(pooled.empty());
        // Praise in every language, a few at a time, each back in the pool before the next.
        feedback->HitFeedbackProbability = 1;
        for (locale::Language language : locale::kLanguages) {
            texts::SetLanguage(language);
            for (int i = 0; i < 6; ++i) feedback->PlayHitVFX();
            RunSeconds(feedback->textsTime * 2 + 0.5f);
        }
        for (size_t i = 0; i < pooled.size(); ++i)
            EXPECT_EQ(pooled[i]->text.capacity(), room[i]) << "pooled text " << i;
    }
    EXPECT_GE(levelsWithPraise, 4);
}

}  // namespace
