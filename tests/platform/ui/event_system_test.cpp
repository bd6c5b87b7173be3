/*
 * Checks which widgets lie under a screen point, in what order they are listed, and which fingers
 * count as being over a widget. Most tests stack boxes on the screen centre and compare the listed
 * names, so one comparison covers both membership and order. The world-space test projects points
 * of a turned panel to the screen and casts them back. Finger queries answer for the last frame
 * that ran, so input is queued first, then a frame runs, then the question is asked.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class EventSystemTest : public testing_support::RuntimeTest {
  protected:
    static std::vector<std::string> NamesAt(const Vec2& point) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::RaycastAll(point))
            names.push_back(r.gameObject->name);
        return names;
    }
    // Centred on its parent with no offset, so nested boxes all cover the same area: x 390..690
    // and y 810..1110 on the 1080 x 1920 screen. That holds kMiddle and leaves {100, 100} empty.
    static Image* Box(ui::ParentRef parent, const std::string& name) {
        return ui::MakeImage(parent, name, {}, ui::kCenter, ui::kCenter, {0, 0}, {300, 300});
    }
    static constexpr Vec2 kMiddle{540, 960};
};
using Names = std::vector<std::string>;
}  // namespace

TEST_F(EventSystemTest, ListsWidgetsTopMostFirst) {
    Canvas* back = ui::MakeCanvas("BackCanvas", 0);
    Image* base = Box(back, "Base");
    Box(base, "BaseChild");
    Box(back, "LaterSibling");
    Canvas* popup = ui::MakeCanvas("PopupCanvas", 5);
    Box(popup, "Popup");
    Canvas* later = ui::MakeCanvas("LaterCanvas", 0);
    Box(later, "OnLaterCanvas");

    // The canvas numbered 5 comes first although LaterCanvas was made after it. Between the two
    // canvases numbered 0, the later one wins. Within a canvas a later sibling lies above the
    // whole subtree of an earlier one, and a child above its parent.
    EXPECT_EQ(NamesAt(kMiddle),
              (Names{"Popup", "OnLaterCanvas", "LaterSibling", "BaseChild", "Base"}));
    EXPECT_TRUE(NamesAt({100, 100}).empty());
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kMiddle));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({100, 100}));
}

TEST_F(EventSystemTest, IgnoresHiddenAndDisabledWidgets) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    Image* shown = Box(canvas, "Shown");
    Box(shown, "UnderHiddenParent");
    Image* hiddenParent = Box(canvas, "HiddenParent");
    Box(hiddenParent, "InHiddenParent");
    // Only the parent is switched off; its child is still active itself but must disappear from
    // the list too.
    hiddenParent->gameObject()->SetActive(false);
    Box(canvas, "Disabled")->SetEnabled(false);
    Box(canvas, "NotATarget")->raycastTarget = false;
    // With number 10 this canvas would be listed first, so its absence shows that disabling the
    // Canvas component alone takes its widgets out.
    Canvas* off = ui::MakeCanvas("OffCanvas", 10);
    Box(off, "OnDisabledCanvas");
    off->SetEnabled(false);

    EXPECT_EQ(NamesAt(kMiddle), (Names{"UnderHiddenParent", "Shown"}));
    // UnderHiddenParent is a child of Shown, so this one call removes both remaining hits.
    shown->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(kMiddle));
}

TEST_F(EventSystemTest, HitsAWorldSpacePanelThroughTheCamera) {
    SceneObject* cam = rt().CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    // A 200 x 100 panel at 0.01 world units per unit: 2 x 1 world units, turned 60 degrees.
    Canvas* panel = ui::MakeWorldCanvas("Panel", nullptr, {200, 100}, 0.01f);
    panel->transform().SetPosition({2, 1, 0});
    panel->transform().SetEulerAngles({0, 60, 0});
    // Anchors from 0 to 1 with no extra size make the face fill the panel: 100 units to each side
    // of the centre and 50 up and down. The points tested below lie just inside or outside those
    // limits.
    Image* face = ui::MakeImage(panel, "Face", {}, Vec2(0), Vec2(1), {0, 0}, {0, 0});

    // Takes a point in the panel's own units through the world to the screen, so the expectations
    // need not account for the turn or the perspective.
    auto screenOf = [&](const Vec2& local) {
        return Vec2(camera->WorldToScreenPoint(face->transform().TransformPoint(Vec3(local, 0))));
    };
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(screenOf({0, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, face);
    EXPECT_NEAR(glm::length(hits[0].worldPosition - Vec3(2, 1, 0)), 0, 1e-3f);
    // Measured in a straight line from the camera at (0, 0, -10) to (2, 1, 0), about 10.25, and
    // not as the depth of 10 along the view.
    EXPECT_NEAR(hits[0].distance, glm::length(Vec3(2, 1, 10)), 1e-3f);

    EXPECT_TRUE(EventSystem::IsPointerOverUI(screenOf({90, 40})));   // inside, near a corner
    EXPECT_FALSE(EventSystem::IsPointerOverUI(screenOf({110, 0})));  // just past the right edge
    EXPECT_FALSE(EventSystem::IsPointerOverUI(screenOf({0, 55})));   // just above the top

    // Behind the camera the panel is not under any point.
    panel->transform().SetPosition({0, 0, -20});
    // The panel is centred on the camera's axis, so a line through the screen centre would meet
    // its plane; only its place behind the camera rules it out.
    EXPECT_TRUE(NamesAt(kMiddle).empty());
}

TEST_F(EventSystemTest, ReportsFingersOverWidgetsForTheWholeFrame) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    Button* button =
        ui::MakeButton(canvas, "Button", {}, ui::kCenter, ui::kCenter, {0, 0}, {300, 300});
    // The button hides itself when pressed, as a play button does.
    button->AddListener([button] { button->gameObject()->SetActive(false); });

    Input::Down(3, kMiddle);
    Input::Down(4, {100, 100});
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(4));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));  // no such finger

    // Two fingers never click: press again with finger 3 alone.
    Input::Up(3);
    Input::Up(4);
    // A finger still counts in the frame of its lift, so a second frame is needed before both are
    // gone and finger 3 can start a press of its own.
    Frames(2);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    Input::Down(3, kMiddle);
    Frames(1);
    Input::Up(3);
    Frames(1);
    // Pressed and hidden in this frame's touch pass, yet it was under the lifting finger.
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}
