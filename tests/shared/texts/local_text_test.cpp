// A label showing a table text follows a language switch, with its arguments in the new
// language too, and stops following when told.
#include "shared/texts/local_text.h"

#include <gtest/gtest.h>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

namespace {
using namespace texts;
using platform::locale::Catalog;
using platform::locale::TextTable;

class LocalTextTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        RegisterAll();
        Catalog::Register(german_);
        SetLanguage(Language::en);
    }
    void TearDown() override {
        SetLanguage(Language::en);
        RegisterAll();  // the real German table again
        RuntimeTest::TearDown();
    }
    const TextTable german_{Language::de,
                            {{"unlock.expand", "{building} erweitern"},
                             {"building.cow_pasture", "Kuhweide"},
                             {"settings.music", "Musik"}}};
};

TEST_F(LocalTextTest, FollowsTheLanguageWithItsArguments) {
    auto* canvas = platform::ui::MakeCanvas("Canvas", 0);
    platform::Text* title = platform::ui::MakeText(canvas, "Title", "", platform::ui::kCenter,
                                                   platform::ui::kCenter, {0, 0}, {400, 80}, 40);
    platform::Text* music = platform::ui::MakeText(canvas, "Music", "", platform::ui::kCenter,
                                                   platform::ui::kCenter, {0, 0}, {400, 80}, 40);
    Show(title, TextId::UnlockExpand, {Arg("building", TextId::BuildingCowPasture)});
    Show(music, TextId::SettingsMusic);
    EXPECT_EQ(title->text, "Expand Cow pasture");
    Frames(1);
    SetLanguage(Language::de);
    Frames(1);
    EXPECT_EQ(title->text, "Kuhweide erweitern");
    EXPECT_EQ(music->text, "Musik");

    // A hidden label takes the language when it shows again.
    music->gameObject()->SetActive(false);
    SetLanguage(Language::en);
    Frames(1);
    EXPECT_EQ(music->text, "Musik");
    music->gameObject()->SetActive(true);
    EXPECT_EQ(music->text, "Music");

    // Written over by code of its own: it no longer follows.
    Unfollow(title);
    title->text = "42";
    SetLanguage(Language::de);
    Frames(1);
    EXPECT_EQ(title->text, "42");
}

}  // namespace
