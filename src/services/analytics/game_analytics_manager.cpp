/*
 * Sends progression events to the analytics service: one when a manager starts, then a complete or
 * fail report for each call that names an event. The handle only gives callers a way in; the
 * reports themselves go straight to the current service and use no state of the manager.
 */
#include "services/analytics/game_analytics_manager.h"

#include "platform/log.h"
#include "platform/services/analytics.h"
#include "platform/static_reset.h"

using platform::AnalyticsService;
using platform::ProgressionStatus;

void GameAnalyticsManager::OnCreate() {
    if (instance) {
        // The first manager stays registered, and this one is not destroyed.
        platform::Log::Warning(" GA Singletone Error");
        return;
    }
    instance = this;
}

void GameAnalyticsManager::OnStart() {
    // Every analytics manager reports, the registered one and any other.
    auto service = AnalyticsService::Current();
    // Initialised ahead of the launch event.
    service->Initialize();
    service->AddProgressionEvent(ProgressionStatus::Start, "Game Launched");
}

void GameAnalyticsManager::ReportEventComplete(const std::string& eventName) {
    AnalyticsService::Current()->AddProgressionEvent(ProgressionStatus::Complete, eventName);
}

void GameAnalyticsManager::ReportEventFail(const std::string& eventName) {
    AnalyticsService::Current()->AddProgressionEvent(ProgressionStatus::Fail, eventName);
}

// Runtime::Reset: no analytics manager.
const platform::StaticReset kResetStatics([] { GameAnalyticsManager::instance.reset(); });
