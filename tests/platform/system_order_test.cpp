// The per-frame systems run in the order of the SystemOrder table, whatever order they were
// installed in, also when one is installed from inside another's hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// Systems stay installed for the whole test program: each notes its calls only while the test that
// installed it runs.
int g_noting = 0;  // the test under way (0: none)
int g_tests = 0;
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
void Note(int test, const std::string& what) {
    if (test == g_noting) Calls().push_back(what);
}

Runtime::Systems Noting(SystemOrder order, const std::string& name) {
    Runtime::Systems s;
    s.order = order;
    const int test = g_noting;
    s.input = [test, name] { Note(test, "input " + name); };
    s.lateUpdate = [test, name] { Note(test, "late " + name); };
    s.render = [test, name] { Note(test, "render " + name); };
    return s;
}

class SystemOrderTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Calls().clear();
        g_noting = ++g_tests;
    }
    void TearDown() override {
        g_noting = 0;
        RuntimeTest::TearDown();
    }
};
}  // namespace

TEST_F(SystemOrderTest, TableRowsDecideTheOrderNotInstallation) {
    // Installed last row first; within one row, in install order.
    Runtime::InstallSystem(Noting(SystemOrder::Render, "render-row"));
    Runtime::InstallSystem(Noting(SystemOrder::Ui, "ui-row"));
    Runtime::InstallSystem(Noting(SystemOrder::Input, "input-row"));
    Runtime::InstallSystem(Noting(SystemOrder::Ui, "ui-row-second"));
    Runtime::InstallSystem(Noting(SystemOrder::Tweens, "tweens-row"));
    Frames(1);
    const std::vector<std::string> expected = {
        "input tweens-row",   "input input-row",      "input ui-row",      "input ui-row-second",
        "input render-row",   "late tweens-row",      "late input-row",    "late ui-row",
        "late ui-row-second", "late render-row",      "render tweens-row", "render input-row",
        "render ui-row",      "render ui-row-second", "render render-row"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(SystemOrderTest, ASystemInstalledByAHookJoinsThePhaseWhenItsRowComesLater) {
    Runtime::Systems first;
    first.order = SystemOrder::Physics;
    first.input = [installed = false, test = g_noting]() mutable {
        Note(test, "input installer");
        if (installed) return;
        installed = true;
        Runtime::InstallSystem(Noting(SystemOrder::Joysticks, "later-row"));
        Runtime::InstallSystem(Noting(SystemOrder::Media, "earlier-row"));
    };
    Runtime::InstallSystem(std::move(first));
    Frames(2);
    const auto& calls = Calls();
    auto count = [&calls](const std::string& what) {
        return std::count(calls.begin(), calls.end(), what);
    };
    EXPECT_EQ(count("input installer"), 2);    // never run twice in one phase
    EXPECT_EQ(count("input later-row"), 2);    // from the frame it was installed in
    EXPECT_EQ(count("input earlier-row"), 1);  // its row had passed: from the next frame on
    // The second frame's input phase in table order.
    const std::vector<std::string> second(calls.end() - 7, calls.end() - 4);
    const std::vector<std::string> expected = {"input earlier-row", "input installer",
                                               "input later-row"};
    EXPECT_EQ(second, expected);
}
