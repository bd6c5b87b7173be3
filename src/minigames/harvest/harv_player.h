// Harvest: the harvest machine. HARV_PlayerController moves it one lane (linesLateralOffset)
// left or right per swipe while the level runs, one lane change at a time, and brings it back to
// the middle lane on a level reset. HARV_PlayerCollisionHandler reads what its trigger volume
// touches: a wheat line is harvested (a point and a burst of chaff), an obstacle ends the level.
// Both sit on the player object; the field comes to the machine, which never moves along z.
#pragma once
#include "input/swipe_detector.h"
#include "platform/component.h"
#include "platform/handle.h"

class HARV_WheatLine;
class HARV_ObstacleLine;
class VFX_Controller;

class HARV_PlayerController : public platform::Component {
  public:
    float timeForMoving = 0.1f;  // seconds one lane change takes (tunable)
    bool isMoving = false;       // a lane change is under way
    // A left or right swipe made during a lane change is kept (the latest one) and made when the
    // change ends, rather than dropped: a player's second swipe of a quick double swipe counts.
    bool keepSwipeDuringMove = false;

    void MovePlayer(SwipeData swipeData);
    void MoveCompleted();
    // Back to the middle lane at the origin. A lane change under way runs on to its end.
    void ResetPlayer();

  protected:
    void OnCreate() override;

  private:
    bool pending_ = false;
    SwipeData pendingSwipe_;
};

class HARV_PlayerCollisionHandler : public platform::Component {
  public:
    platform::Handle<HARV_WheatLine> wheatLineRef;        // the wheat line just touched
    platform::Handle<HARV_ObstacleLine> obstacleLineRef;  // the obstacle just touched
    // The harvesting burst: the first VFX_Controller on the player or below, found at creation.
    platform::Handle<VFX_Controller> vfx;

  protected:
    void OnCreate() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
