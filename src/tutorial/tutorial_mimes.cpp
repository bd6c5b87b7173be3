/*
 * Two of the mimes build a looping tween sequence once and leave the motion to it, while the swirl
 * moves its own transform every frame around a centre worked out at its start. Each sequence ends
 * in the pose it began with, so a restart shows no jump.
 */
#include "tutorial/tutorial_mimes.h"

#include "platform/screen.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace tween = platform::tween;
namespace ui = platform::ui;
using platform::Vec2;
using platform::Vec3;

void TutorialDragAndDropAnim::OnStart() {
    platform::SceneObject* image = gameObject();
    image->transform().SetLocalScale(Vec3(maxSize));
    auto* rect = GetComponent<platform::RectTransform>();
    // Without anchors to move, the image stays still at maxSize.
    if (!rect) return;
    initialanchorMin = rect->anchorMin();
    initialanchorMax = rect->anchorMax();
    // Both anchors shift equally, so the image moves without stretching.
    const Vec2 up(0, maxDisplacement);
    tween::NewSequence()
        .Append(tween::Scale(image, 1.0f, time))
        .Append(ui::AnchorsTo(rect, initialanchorMin + up, initialanchorMax + up, time))
        .Append(tween::Scale(image, maxSize, time * 0.5f))
        .Append(ui::AnchorsTo(rect, initialanchorMin, initialanchorMax, time))
        .SetLoops(-1, tween::LoopType::Restart)
        .SetTarget(image);
}

void TutorialHoldAndReleaseAnim::OnStart() {
    platform::SceneObject* image = gameObject();
    image->transform().SetLocalScale(Vec3(maxSize));
    // The hold does not scale with time: at time 2 a pass lasts 2 + 1 + 1 = 4 s.
    tween::NewSequence()
        .Append(tween::Scale(image, 1.0f, time))
        .AppendInterval(kHoldSeconds)
        .Append(tween::Scale(image, maxSize, time * 0.5f))
        .SetLoops(-1, tween::LoopType::Restart)
        .SetTarget(image);
}

void TutorialSwirlAnim::OnStart() {
    // Computed once, so a later screen resize does not move the centre.
    centre = Vec2(relativeRotationCentre.x * static_cast<float>(platform::Screen::width()),
                  relativeRotationCentre.y * static_cast<float>(platform::Screen::height()));
}

void TutorialSwirlAnim::OnUpdate() {
    platform::Transform& t = transform();
    const Vec3 pivot(centre.x, centre.y, 0);
    const platform::Quat turn =
        platform::QuatAngleAxis(speed * platform::Time::deltaTime(), Vec3(0, 0, 1));
    // Turning only the offset from the pivot keeps the radius and z; at speed 20 a circle takes 18
    // s.
    t.SetPosition(pivot + turn * (t.position() - pivot));
    t.SetRotation(platform::QuatLookRotation(Vec3(0, 0, 1)));
}
