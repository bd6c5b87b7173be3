/*
 * Sends progression events to file-backed analytics and parses the written file back to check each
 * line. The fixture points the data folder at an emptied temporary directory, so the file holds
 * just what the running test sent. One table drives both halves of the test: its names are sent in
 * order, then line i of the file is compared with case i.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/json.h"
#include "support/runtime_fixture.h"

namespace {
using namespace platform;

class Analytics : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        folder = std::filesystem::path(::testing::TempDir()) / "farmstead-analytics-test";
        // Lines left by an earlier run would break the check that nothing is written before
        // Initialize. A missing folder is no error here.
        std::filesystem::remove_all(folder);
        DataFolder::SetPath(folder.string());
    }
    std::vector<std::string> Lines() const {
        // If the file does not exist the stream fails to open, the loop ends at once and the
        // result is empty.
        std::ifstream in(folder / FileAnalytics::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path folder;
};

TEST_F(Analytics, LinesAreValidJsonWithEscapedNames) {
    struct Case {
        ProgressionStatus status;
        std::vector<std::string> names;  // as sent
        std::vector<std::string> read;   // as read back
    };
    // Quotes, backslashes and control characters must read back unchanged. A 0xFF byte can never
    // occur in UTF-8, so it comes back as U+FFFD, the bytes EF BF BD.
    const std::vector<Case> cases = {
        {ProgressionStatus::Start, {"Game Launched"}, {"Game Launched"}},
        {ProgressionStatus::Complete,
         {"say \"hi\"", "back\\slash", "line\nbreak\ttab\x01"},
         {"say \"hi\"", "back\\slash", "line\nbreak\ttab\x01"}},
        {ProgressionStatus::Fail, {"Pr\xC3\xA9 \xE2\x9C\x93"}, {"Pr\xC3\xA9 \xE2\x9C\x93"}},
        {ProgressionStatus::Fail, {"bad \xFF byte"}, {"bad \xEF\xBF\xBD byte"}},
    };
    FileAnalytics analytics;
    // Sent before Initialize: kept, then written by it.
    analytics.AddProgressionEvent(cases[0].status, cases[0].names[0]);
    EXPECT_TRUE(Lines().empty());
    analytics.Initialize();
    // Starts at 1 because case 0 went out before Initialize. Names a case lacks are passed as
    // empty strings.
    for (size_t i = 1; i < cases.size(); ++i) {
        const auto& n = cases[i].names;
        analytics.AddProgressionEvent(cases[i].status, n[0], n.size() > 1 ? n[1] : "",
                                      n.size() > 2 ? n[2] : "");
    }

    std::vector<std::string> lines = Lines();
    // Stops the test on a mismatch, since the loop indexes lines by case. An unescaped newline in
    // "line\nbreak" would split its event and raise the count.
    ASSERT_EQ(lines.size(), cases.size());
    static const char* const kKeys[] = {"name", "name2", "name3"};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        json::Value v;
        json::ParseError error;
        ASSERT_TRUE(json::Parse(lines[i], &v, &error)) << error.Describe();
        ASSERT_TRUE(v.IsObject());
        EXPECT_EQ(v.Find("event")->AsString(), "progression");
        EXPECT_EQ(v.Find("status")->AsString(), ProgressionStatusName(cases[i].status));
        for (size_t k = 0; k < 3; ++k) {
            const json::Value* name = v.Find(kKeys[k]);
            // An empty name must leave its key out altogether: case 0 has "name" but neither
            // "name2" nor "name3".
            if (k < cases[i].read.size()) {
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->AsString(), cases[i].read[k]);
            } else {
                EXPECT_EQ(name, nullptr);
            }
        }
        ASSERT_NE(v.Find("time"), nullptr);
        EXPECT_TRUE(v.Find("time")->IsInteger());
        EXPECT_GT(v.Find("time")->AsInteger(), 1'500'000'000'000);  // milliseconds, after 2017
    }
    EXPECT_EQ(std::string(ProgressionStatusName(ProgressionStatus::Start)), "start");
    EXPECT_EQ(std::string(ProgressionStatusName(ProgressionStatus::Complete)), "complete");
    EXPECT_EQ(std::string(ProgressionStatusName(ProgressionStatus::Fail)), "fail");
}

}  // namespace
