// Reports the game's launch to the analytics service ("Game Launched", status start, on its first
// frame) and offers progression reports for controls to call. Lives in the boot scene, so it
// reports once per launch.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

class GameAnalyticsManager : public platform::Component {
  public:
    static inline platform::Handle<GameAnalyticsManager> instance;

    void ReportEventComplete(const std::string& eventName);
    void ReportEventFail(const std::string& eventName);

  protected:
    void OnCreate() override;
    void OnStart() override;
};
