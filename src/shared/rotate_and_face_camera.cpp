/*
 * Scales the turn by the frame's duration to keep the speed independent of the frame rate: 500
 * degrees per second over 0.02 seconds is 10 degrees.
 */
#include "shared/rotate_and_face_camera.h"

#include "platform/time.h"

void RotateAndFaceCamera::OnUpdate() {
    transform().Rotate(platform::Vec3(0, 0, rot * platform::Time::deltaTime()));
}
