// Analytics: progression events (a status and a progression name, optionally two more name
// parts). The local service appends them as JSON lines to "analytics.jsonl" in the data folder,
// one object per line:
//   {"event":"progression","status":"start","name":"Game Launched","time":1700000000000}
// with "name2" and "name3" when those parts are given, and "time" in milliseconds since the Unix
// epoch (UTC). Events sent before Initialize are kept and written when it runs. Game thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete", "fail".
const char* ProgressionStatusName(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::vector<std::string> names;  // the progression name, then any further parts
    int64_t timeMs = 0;  // wall clock, ms since the Unix epoch (lockstep runs: game clock, ms)
};

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    // The service the game reports to; made on first use (the JSON-lines file).
    static std::shared_ptr<AnalyticsService> Current();
    // Replaces it (null: a fresh file service on next use).
    static void Use(std::shared_ptr<AnalyticsService> service);

    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    // Empty further parts are left out.
    void AddProgressionEvent(ProgressionStatus status, const std::string& name,
                             const std::string& name2 = {}, const std::string& name3 = {});

  protected:
    virtual void Record(const ProgressionEvent& event) = 0;
};

// The local service: JSON lines appended to DataFolder::File("analytics.jsonl"), the file opened
// for each line so that nothing waits in memory once initialized.
class FileAnalytics : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void Initialize() override;
    bool initialized() const override { return initialized_; }

    // One event as the line written for it (without the newline).
    static std::string ToJsonLine(const ProgressionEvent& event);

  protected:
    void Record(const ProgressionEvent& event) override;

  private:
    void Append(const ProgressionEvent& event);

    bool initialized_ = false;
    bool warned_ = false;  // a failed write is logged once
    std::vector<ProgressionEvent> early_;
};

// Records events in memory (tests).
class FakeAnalytics : public AnalyticsService {
  public:
    void Initialize() override { ++initializeCount_; }
    bool initialized() const override { return initializeCount_ > 0; }
    int initializeCount() const { return initializeCount_; }
    const std::vector<ProgressionEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

  protected:
    void Record(const ProgressionEvent& event) override { events_.push_back(event); }

  private:
    int initializeCount_ = 0;
    std::vector<ProgressionEvent> events_;
};

}  // namespace platform
