/*
 * Stamps progression events with a time and appends each to a file as one JSON line.
 * AddProgressionEvent builds the event and hands it to the service's Record; the file service
 * holds events back until Initialize, which replays them in order through the same Append that
 * later events take. Names are kept as given and cleaned to valid UTF-8 only when the line is
 * built.
 */
#include "platform/services/analytics.h"

#include <chrono>
#include <fstream>

#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/services/main_thread_queue.h"
#include "platform/time.h"

namespace platform {
namespace {
std::shared_ptr<AnalyticsService>& CurrentSlot() {
    static std::shared_ptr<AnalyticsService> current;
    return current;
}

// Replaces every byte that does not belong to a well-formed UTF-8 sequence with U+FFFD, so a
// stray byte in a name cannot make the line unreadable.
std::string ValidUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char c = b(i);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
        // stray continuation byte.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // string is never read past it.
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (b(i + k) & 0xC0) == 0x80;
        if (ok && len > 1) {
            // The mask keeps the lead byte's payload bits: for C3 A9, len is 2, C3 & 1F gives 3,
            // and (3 << 6) | 29 gives E9, that is U+00E9.
            uint32_t cp = c & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
            // Smallest code point allowed per length, indexed by len. It refuses overlong forms:
            // C0 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF fail too.
            static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(s, i, len);
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            // Moves on by one byte only, so a good sequence right after a bad byte survives; a
            // lone E2 82 at the end becomes two replacements.
            ++i;
        }
    }
    return out;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "start";
}

std::shared_ptr<AnalyticsService> AnalyticsService::Current() {
    std::shared_ptr<AnalyticsService>& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<FileAnalytics>();
    return slot;
}

void AnalyticsService::Use(std::shared_ptr<AnalyticsService> service) {
    CurrentSlot() = std::move(service);
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, const std::string& name,
                                           const std::string& name2, const std::string& name3) {
    ProgressionEvent event;
    event.status = status;
    event.names.push_back(name);
    // An empty second part is kept when a third follows, so the third is still written under
    // "name3" and does not slide into "name2".
    if (!name2.empty() || !name3.empty()) event.names.push_back(name2);
    if (!name3.empty()) event.names.push_back(name3);
    // Wall-clock time, or the game's unscaled clock in a lockstep (scripted) run.
    if (MainThreadQueue::lockstep())
        event.timeMs = static_cast<int64_t>(static_cast<double>(Time::unscaledTime()) * 1000.0);
    else
        event.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    Record(event);
}

void FileAnalytics::Initialize() {
    if (initialized_) return;
    // Set before the replay, and the early list is emptied by the swap, so a repeated call writes
    // nothing twice.
    initialized_ = true;
    std::vector<ProgressionEvent> early;
    early.swap(early_);
    for (const ProgressionEvent& e : early) Append(e);
}

void FileAnalytics::Record(const ProgressionEvent& event) {
    if (!initialized_) {
        early_.push_back(event);
        return;
    }
    Append(event);
}

std::string FileAnalytics::ToJsonLine(const ProgressionEvent& event) {
    json::Value line = json::Value::Object();
    line.Add("event", "progression");
    line.Add("status", ProgressionStatusName(event.status));
    static const char* const kNameKeys[] = {"name", "name2", "name3"};
    for (size_t i = 0; i < event.names.size() && i < 3; ++i)
        line.Add(kNameKeys[i], ValidUtf8(event.names[i]));
    line.Add("time", event.timeMs);
    return json::Write(line, 0);
}

void FileAnalytics::Append(const ProgressionEvent& event) {
    std::string path = DataFolder::File(kFileName);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << ToJsonLine(event) << '\n';
    // Buffered write errors show only after the flush, so the check comes last; it also catches a
    // failed open.
    out.flush();
    if (!out && !warned_) {
        warned_ = true;
        Log::Warning("Analytics: cannot write " + path);
    }
}

}  // namespace platform
