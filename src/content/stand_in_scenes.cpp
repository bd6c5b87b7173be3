#include <string>

#include "content/scenes.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace content {
namespace {
using platform::Runtime;
using platform::SceneObject;
using platform::Vec3;

SceneObject* MainCamera(const Vec3& position, const Vec3& euler) {
    SceneObject* cam = Runtime::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>();
    cam->transform().SetPosition(position);
    cam->transform().SetEulerAngles(euler);
    return cam;
}

// Says which scene is up, once it has started.
class SceneGreeter : public platform::Component {
  public:
    std::string text;

  protected:
    void OnStart() override { platform::Log::Info(text); }
};
}  // namespace

void BuildLevelScene(int n) {
    if (n == 2) return BuildFillTheMilkScene();
    MainCamera(Vec3(0, 10, -10), Vec3(45, 0, 0));
    Runtime::Get().CreateObject("Greeter")->AddComponent<SceneGreeter>()->text =
        "level " + std::to_string(n) + ": ready";
}

}  // namespace content
