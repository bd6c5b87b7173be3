// The settings panel's language button: a press shows the next language at once (the panel's
// own texts and the farm's), keeps it in the preferences, and the next launch starts in it.
#include "services/settings/language_switch.h"

#include "farm_fixture.h"
#include "platform/locale/catalog.h"
#include "platform/locale/language_choice.h"
#include "platform/prefs.h"
#include "platform/ui/graphic.h"
#include "shared/texts/texts.h"

namespace farm_test {
namespace {

class LanguageSwitchTest : public FarmTest {
  protected:
    void TearDown() override {
        texts::SetLanguage(texts::Language::en);
        FarmTest::TearDown();
    }
    static std::string Shown(const char* name) {
        SceneObject* o = Runtime::Get().Find(name, true);
        auto* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
};

TEST_F(LanguageSwitchTest, APressShowsTheNextLanguageAtOnceAndKeepsIt) {
    TutorialDone();
    OpenFarm();
    Script("tap SettingsButton\nwait 0.5\n");
    const char* title = "SettingsButton/SettingsPanel/Title";
    const char* name = "LanguageSwitch/Label";
    EXPECT_EQ(Shown(title), "Settings");
    EXPECT_EQ(Shown(name), "English");

    Script("tap LanguageSwitch\nframes 2\n");
    EXPECT_EQ(texts::Current(), texts::Language::es);
    EXPECT_EQ(platform::locale::StoredLanguage(), texts::Language::es);
    EXPECT_EQ(Shown(name), "Español");
    EXPECT_EQ(Shown(title),
              platform::locale::Catalog::FindIn(texts::Language::es, "settings.title"));
    EXPECT_EQ(Shown("WheatField/ObjectivePanel/LevelText"),
              texts::Tr(texts::TextId::LevelNumber, {{"n", "1"}}));  // the farm follows too

    // Round the list and back to English: ten presses.
    for (int i = 1; i < platform::locale::kLanguageCount; ++i) Script("tap LanguageSwitch\n");
    Script("frames 2\n");
    EXPECT_EQ(texts::Current(), texts::Language::en);
    EXPECT_EQ(Shown(title), "Settings");

    // A choice lasts: the next launch reads it.
    Script("tap LanguageSwitch\ntap LanguageSwitch\n");  // Portuguese
    Prefs::Reload();
    EXPECT_EQ(platform::locale::ChosenLanguage(texts::Language::en), texts::Language::pt_BR);
}

}  // namespace
}  // namespace farm_test
