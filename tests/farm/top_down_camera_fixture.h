// Fixture of the farm camera's navigation tests: a clean input, a camera 10 units above a ground
// plane through the origin looking straight down (screen right is world +x, screen up is world
// +z), and the ground's ScrollAndPinch, which a test sets up further in SetUpNavigation.
#pragma once
#include <gtest/gtest.h>

#include "farm/scroll_and_pinch.h"
#include "farm_test_support.h"
#include "platform/camera.h"
#include "platform/input.h"

namespace farm_test {

class TopDownCameraTest : public FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        platform::Input::Reset();
        platform::Input::Install();
        {
            platform::BuildScope scope;
            cameraObject = rt().CreateObject("FarmCamera");
            cameraObject->tag = "MainCamera";
            cameraObject->AddComponent<platform::Camera>();
            cameraObject->transform().SetPosition(platform::Vec3(0, 10, 0));
            cameraObject->transform().SetEulerAngles(platform::Vec3(90, 0, 0));
        }
        {
            platform::BuildScope scope;
            platform::SceneObject* ground = rt().CreateObject("Ground");
            nav = ground->AddComponent<ScrollAndPinch>();
            SetUpNavigation(ground);
        }
        Frames(1);
    }
    void TearDown() override {
        platform::Input::Reset();
        FarmTest::TearDown();
    }
    // In the ground's BuildScope, before its creation hooks run.
    virtual void SetUpNavigation(platform::SceneObject* /*ground*/) {}

    platform::Vec3 cam() const { return cameraObject->transform().position(); }

    platform::SceneObject* cameraObject = nullptr;
    ScrollAndPinch* nav = nullptr;
};

}  // namespace farm_test
