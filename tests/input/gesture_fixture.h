// A small world for the gesture detectors: a main camera at the origin looking along +z, two
// solid boxes in front of it (Left and Right, 2 units wide, 10 units away), and a screen-space
// canvas whose one button sits over the Left box, hidden until a test shows it. Helpers drive one
// finger through platform::Input on the fixed frame clock.
#pragma once
#include <vector>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

namespace gesture_testing {

// Counts the calls of any event it is subscribed to.
struct Calls {
    int count = 0;
    void Hit() { ++count; }
};

// Shows `target` in the frame hooks of any frame in which a finger touches, after the input phase
// has noted what lies under the fingers (a widget that appears during the frame).
class ShowWhileTouched : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> target;

  protected:
    void OnUpdate() override {
        if (platform::Input::touchCount() > 0 && target) target->SetActive(true);
    }
};

class GestureTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // First in the update order, so a widget it shows is there when the detectors look.
        shower = rt().CreateObject("Shower")->AddComponent<ShowWhileTouched>();
        platform::SceneObject* cam = rt().CreateObject("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<platform::Camera>();
        left = MakeBox("Left", {-2, 0, 10});
        right = MakeBox("Right", {2, 0, 10});
        onLeft = ScreenOf({-2, 0, 10});
        onRight = ScreenOf({2, 0, 10});
        canvas = platform::ui::MakeCanvas("Canvas");
        button = platform::ui::MakeButton(canvas, "Button", {}, platform::ui::kBottomLeft,
                                          platform::ui::kBottomLeft, onLeft, {120, 120});
        button->gameObject()->SetActive(false);
    }

    static platform::SceneObject* MakeBox(const char* name, const platform::Vec3& at) {
        platform::SceneObject* o = rt().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<platform::BoxCollider>(platform::Vec3(0), platform::Vec3(2));
        return o;
    }
    static platform::Vec2 ScreenOf(const platform::Vec3& world) {
        return platform::Vec2(platform::Camera::main()->WorldToScreenPoint(world));
    }

    // One finger (id 0): each call feeds one event and runs one frame.
    static void Down(const platform::Vec2& p, int finger = 0) {
        platform::Input::Down(finger, p);
        Frames(1);
    }
    static void Move(const platform::Vec2& p, int finger = 0) {
        platform::Input::Move(finger, p);
        Frames(1);
    }
    static void Up(int finger = 0) {
        platform::Input::Up(finger);
        Frames(1);
    }
    // Down at the first point, one move per frame through the others, up after the last.
    static void Stroke(const std::vector<platform::Vec2>& points) {
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) Move(points[i]);
        Up();
    }

    static constexpr platform::Vec2 kEmpty{540, 1700};  // nothing solid, no widget

    ShowWhileTouched* shower = nullptr;
    platform::SceneObject* left = nullptr;
    platform::SceneObject* right = nullptr;
    platform::Vec2 onLeft{0}, onRight{0};
    platform::Canvas* canvas = nullptr;
    platform::Button* button = nullptr;
};

}  // namespace gesture_testing
