/*
 * Turns the first touch of a frame into one aimed throw. OnUpdate acts on the touch's phase: the
 * start asks the shooting component for an item, movement places the mark from the joystick, and
 * DrawLine rebuilds the arc between the two. The `aiming` flag ties the phases together, so a lift
 * that follows no successful pick raises nothing. At the lift the finished points leave through
 * OnShooting, and the shooting component throws the item it noted itself at the pick.
 */
#include "minigames/delivery/player_aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/touch_queries.h"
#include "minigames/delivery/player_shooting.h"
#include "platform/input.h"
#include "platform/media/line_renderer.h"
#include "platform/services/joystick.h"

void CrossRoad_PlayerAim::OnCreate() {
    outLinePositions.reserve(static_cast<size_t>(std::max(numPoints, 2)));
    playerShooting = GetComponent<CrossRoad_PlayerShooting>();
    lineRenderer = GetComponentInChildren<platform::LineRenderer>(true);
    if (platform::LineRenderer* line = lineRenderer.get();
        line && line->transform().childCount() > 0)
        aimArea = line->transform().GetChildObject(0);
    if (platform::SceneObject* mark = aimArea.get()) mark->SetActive(false);
    aiming = false;
    SubscribeUntilDisable(UIManager::OnLevelReset, &CrossRoad_PlayerAim::ResetAiming);
}

void CrossRoad_PlayerAim::OnStart() {
    if (platform::SceneObject* mark = aimArea.get())
        mark->transform().SetPosition(transform().position());
    if (platform::LineRenderer* line = lineRenderer.get()) {
        line->SetPositionCount(numPoints);
        if (numPoints > 0) line->SetPosition(0, transform().position());
        line->gameObject()->SetActive(false);
    }
    outLinePositions.reserve(static_cast<size_t>(numPoints > 0 ? numPoints : 0));
}

void CrossRoad_PlayerAim::OnUpdate() {
    LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelStarted()) return;
    // Touches that began on the interface (the settings gear) never aim.
    const std::vector<platform::Touch>& touches = gestures::GestureTouches();
    if (touches.empty()) return;
    const platform::Touch& touch = touches.front();
    platform::LineRenderer* line = lineRenderer.get();
    switch (touch.phase) {
        case platform::TouchPhase::Began: {
            CrossRoad_PlayerShooting* shooting = playerShooting.get();
            platform::SceneObject* picked = shooting ? shooting->SelectBottleToShot() : nullptr;
            // With nothing left to throw the pick is null: aiming is off and the later phases of
            // this touch throw nothing.
            bottleToShot = picked;
            aiming = picked != nullptr;
            if (aiming) {
                if (platform::SceneObject* mark = aimArea.get()) mark->SetActive(true);
                if (line) line->gameObject()->SetActive(true);
            }
            break;
        }
        case platform::TouchPhase::Moved:
            MoveAimArea();
            break;
        case platform::TouchPhase::Ended: {
            if (!aiming) break;
            // The order matters: EndAiming moves the mark back to the player, so the arc has to be
            // redrawn and copied before it runs.
            DrawLine();  // the aim as it stands now
            outLinePositions.clear();
            for (int32_t i = 0; i < numPoints; ++i)
                outLinePositions.push_back(line ? line->GetPosition(i) : platform::Vec3(0));
            OnShooting.Raise(outLinePositions);
            EndAiming();
            break;
        }
        case platform::TouchPhase::Canceled:
            // The finger was taken away (the level paused, the system took the touch): the aim
            // is dropped, nothing is thrown.
            if (aiming) EndAiming();
            break;
        case platform::TouchPhase::Stationary:
            break;
    }
    // The line's points are in world space while the item rides on the moving truck, so a resting
    // finger needs a redraw too. After a lift or a cancel `aiming` is already false and this is
    // skipped.
    if (aiming) DrawLine();
}

void CrossRoad_PlayerAim::EndAiming() {
    aiming = false;
    if (platform::SceneObject* mark = aimArea.get()) {
        mark->transform().SetPosition(transform().position());
        mark->SetActive(false);
    }
    if (platform::LineRenderer* line = lineRenderer.get()) line->gameObject()->SetActive(false);
}

void CrossRoad_PlayerAim::MoveAimArea() {
    platform::SceneObject* mark = aimArea.get();
    UIManager* ui = UIManager::Instance.get();
    platform::FloatingJoystick* stick = ui ? ui->joystick() : nullptr;
    if (!mark || !stick) return;
    // The mark is a child of the line's object, so the offset is local to that object and turns
    // with it. With aimMaxRange 10, a stick at (0.5, -1) puts the mark at (5, 0, -10).
    mark->transform().SetLocalPosition(
        platform::Vec3(stick->Horizontal() * aimMaxRange, 0, stick->Vertical() * aimMaxRange));
}

void CrossRoad_PlayerAim::DrawLine() {
    platform::LineRenderer* line = lineRenderer.get();
    platform::SceneObject* item = bottleToShot.get();
    platform::SceneObject* mark = aimArea.get();
    const int32_t n = numPoints;
    if (!line || !item || !mark || n < 2) return;
    if (line->positionCount() != n) line->SetPositionCount(n);
    const platform::Vec3 p0 = item->transform().position();
    const platform::Vec3 a = mark->transform().position();
    line->SetPosition(0, p0);
    line->SetPosition(n - 1, a);
    const platform::Vec3 d = a - p0;
    const float length = glm::length(d);
    // An item exactly on the mark gives length 0; the zero direction avoids a division that would
    // fill the line with NaN.
    const platform::Vec3 u = length > 0 ? d / length : platform::Vec3(0);
    // Interior points advance by 1/n of the distance and the last one jumps to the mark. With n =
    // 10, distance 20 and lineMaxHeight 2 the step is 2: point 5 lies 10 along and 2 up, point 8
    // lies 16 along and about 1.18 up, and point 9 is the mark at 20.
    const float step = length / static_cast<float>(n);
    for (int32_t i = 1; i <= n - 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float along = step * static_cast<float>(i);
        line->SetPosition(
            i, platform::Vec3(p0.x + u.x * along,
                              p0.y + std::sin(std::numbers::pi_v<float> * t) * lineMaxHeight,
                              p0.z + u.z * along));
    }
}

void CrossRoad_PlayerAim::ResetAiming() {
    aiming = false;
    if (platform::SceneObject* mark = aimArea.get())
        mark->transform().SetLocalPosition(platform::Vec3(0));
    if (platform::LineRenderer* line = lineRenderer.get())
        for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, platform::Vec3(0));
}
