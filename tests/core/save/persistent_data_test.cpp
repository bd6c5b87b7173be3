/*
 * Checks what a save puts on disk and in memory, and what a load does with files it can and cannot
 * use. Each test works in a temporary folder of its own; Put and Saved go straight to save.dat, so
 * bytes can be planted and compared without the code under test. Failures are brought about
 * through a replaced file writer or reader, and messages are read from a log capture. The rule
 * behind many of the tests is that a failed step leaves the bytes on disk as they were, and that
 * an unreadable save is copied aside before a new one replaces it.
 */
#include "core/save/persistent_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/serial/nrbf_bytes.h"
#include "platform/serial/nrbf_writer.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

namespace {

constexpr const char* kNoData = "No data exists, using default parameters in project";

// Builds new records on each call, so the changes a save makes to one set do not reach the next.
// The objective list is made with room for 6 and gets two Adds, which the load test reads back as
// capacity 6 and version 2.
std::shared_ptr<GameProgressData> Progress() {
    auto buildings = std::make_shared<HomeBuildingList>();
    auto goals = std::make_shared<GameplayObjectiveList>(6);
    goals->Add(std::make_shared<GameplayObjectiveData>("Wheat", 1, 0, 2, 0, false, 1));
    goals->Add(std::make_shared<GameplayObjectiveData>("Corn", 0, 1, 3, 4, true, 2));
    buildings->Add(std::make_shared<HomeBuildingData>("WheatField", true, goals));
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(std::make_shared<HomeVehicleData>("DeliveryTruck", 1));
    return std::make_shared<GameProgressData>(buildings, vehicles,
                                              std::make_shared<TutorialData>(2, false));
}

// Fails one step of a save on purpose and passes the others to the real file system.
class FailingWriter : public platform::FileWriter {
  public:
    enum Step { kOpen, kWrite, kShortWrite, kFlush, kClose, kRename };
    explicit FailingWriter(Step fail) : fail_(fail) {}

    bool Open(const std::string& path) override {
        return fail_ == kOpen ? Injected() : real_.Open(path);
    }
    bool Write(const uint8_t* data, size_t size) override {
        // Half of the bytes really go to the file before the failure is reported, which leaves a
        // partial temporary file for the save to clean up.
        if (fail_ == kShortWrite) {
            real_.Write(data, size / 2);
            return Injected();
        }
        return fail_ == kWrite ? Injected() : real_.Write(data, size);
    }
    bool Flush() override { return fail_ == kFlush ? Injected() : real_.Flush(); }
    bool Close() override {
        // The real file is closed even when this step is to fail; otherwise its handle would stay
        // open behind the failure.
        bool ok = real_.Close();
        return fail_ == kClose ? Injected() : ok;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return fail_ == kRename ? Injected() : real_.Rename(from, to);
    }
    bool Remove(const std::string& path) override { return real_.Remove(path); }
    // Once a step has failed, the injected text stays the answer for the life of the object, also
    // after later calls that succeed. The test that goes through the steps therefore makes a new
    // writer for each.
    std::string LastError() const override {
        return injected_ ? "injected failure" : real_.LastError();
    }

  private:
    bool Injected() {
        injected_ = true;
        return false;
    }
    Step fail_;
    bool injected_ = false;
    platform::FileWriter& real_ = platform::SystemFileWriter();
};

class SaveFile : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/farmstead-save-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir_ = pattern;
        platform::DataFolder::SetPath(dir_.string());
        platform::Runtime::Reset();
    }
    void TearDown() override {
        platform::Runtime::Reset();
        fs::remove_all(dir_);
    }

    std::string SavePath() const { return (dir_ / "save.dat").string(); }
    void Put(const std::vector<uint8_t>& bytes) const {
        // The stream is a temporary that closes at the end of the statement, so the bytes are
        // written out before the next line reads them. Opening it this way drops the earlier
        // contents.
        std::ofstream(SavePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Saved() const {
        std::ifstream f(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static bool Save(const std::shared_ptr<GameProgressData>& p, HourMinSec t = {23, 59, 59}) {
        return PersistentData::SaveData(*p, 300, t);
    }

    fs::path dir_;
    LogCapture quiet_;
};

TEST_F(SaveFile, DataPathIsSaveDatInTheDataFolder) {
    EXPECT_EQ(PersistentData::DataPath(), dir_.string() + "/save.dat");
}

TEST_F(SaveFile, LoadWithoutFileWarnsAndKeepsStartValues) {
    LogCapture log;
    PersistentData::LoadData();
    EXPECT_FALSE(PersistentData::isDataLoaded);
    EXPECT_EQ(PersistentData::InitialData, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, kNoData));
    EXPECT_TRUE(log.Contains(LogLevel::Info, dir_.string()));
}

TEST_F(SaveFile, LoadRefusesBadFilesWithTheWarningAndLosesNothing) {
    ASSERT_TRUE(Save(Progress()));
    std::vector<uint8_t> good = Saved();
    auto noProgress = GameData(nullptr, 1, 2, 3, 4);
    auto noBuildings = GameData(std::make_shared<GameProgressData>(), 1, 2, 3, 4);
    platform::nrbf::Graph foreign = savefile::ToGraph(GameData(Progress(), 1, 2, 3, 4));
    for (platform::nrbf::NodeId i = 0; i < foreign.nodes.size(); ++i)
        if (foreign.nodes[i].kind == platform::nrbf::Node::Kind::Object &&
            foreign.nodes[i].cls->name == "HomeVehicleData")
            foreign.root = i;
    std::mt19937 rng(7);
    std::vector<uint8_t> random(3000);
    for (auto& b : random) b = static_cast<uint8_t>(rng());
    platform::nrbf::Graph counted = savefile::ToGraph(GameData(Progress(), 1, 2, 3, 4));
    platform::nrbf::Graph cyclic = counted;
    // The list claims 2147483647 entries while its array holds far fewer. A reader that took the
    // count at its word would run past the array.
    for (auto& node : counted.nodes)
        if (node.kind == platform::nrbf::Node::Kind::Object &&
            node.cls->name.find("List`1[[HomeBuildingData") != std::string::npos)
            node.values[1] = platform::nrbf::Value::Int32(INT32_MAX);  // _size
    // This reference leads from the building back to the root, so a reader that did not check the
    // class at each step would go round without end.
    for (auto& node : cyclic.nodes)
        if (node.kind == platform::nrbf::Node::Kind::Object && node.cls->name == "HomeBuildingData")
            node.values[2] = platform::nrbf::Value::Ref(cyclic.root);  // objectives -> GameData
    // Built by hand, record by record: the root's one member refers to object 99, and the stream
    // ends without defining it.
    std::vector<uint8_t> dangling = nrbf_test::Bytes()
                                        .Header()
                                        .Library(2, savefile::kLibrary)
                                        .U8(0x05)
                                        .I32(1)
                                        .Str("GameData")
                                        .I32(1)
                                        .Str("gameProgressData")
                                        .U8(4)
                                        .Str("GameProgressData")
                                        .I32(2)
                                        .I32(2)
                                        .Ref(99)
                                        .End()
                                        .b;
    std::vector<uint8_t> huge = good;
    // A whole valid save is still at the front. Zeros stretch it to 1048577 bytes, one more than 1
    // MiB, so the length alone sets this case apart.
    huge.resize((1u << 20) + 1, 0);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"random", random},
        {"over_1mib", huge},
        {"root_of_another_class", platform::nrbf::Write(foreign).value()},
        {"no_progress", savefile::Encode(noProgress)},
        {"no_buildings", savefile::Encode(noBuildings)},
        {"count_of_2g", platform::nrbf::Write(counted).value()},
        {"cycle", platform::nrbf::Write(cyclic).value()},
        {"reference_that_never_comes", dangling},
    };
    for (const auto& [name, bytes] : cases) {
        // The good save above also set InitialData, so the check for null below needs a Reset
        // before each load.
        platform::Runtime::Reset();
        Put(bytes);
        LogCapture log;
        PersistentData::LoadData();
        EXPECT_FALSE(PersistentData::isDataLoaded) << name;
        EXPECT_EQ(PersistentData::InitialData, nullptr) << name;
        EXPECT_EQ(log.Count(kNoData), 1) << name;
        EXPECT_EQ(Saved(), bytes) << name;  // the file is left for the next save to replace
    }
    // A failed load after a good one keeps what the good one read.
    Put(good);
    PersistentData::LoadData();
    auto kept = PersistentData::InitialData;
    ASSERT_NE(kept, nullptr);
    Put({1, 2, 3});
    PersistentData::LoadData();
    // Compares pointers, not contents: the failed load must leave the very object of the good load
    // in place.
    EXPECT_EQ(PersistentData::InitialData, kept);
    EXPECT_TRUE(PersistentData::isDataLoaded);
}

TEST_F(SaveFile, SavedProgressLoadsBackWithEqualValues) {
    auto progress = Progress();
    // A null tutorial is a valid save, unlike a null progress or a null building list, and must
    // come back as null.
    progress->tutorialData.reset();
    ASSERT_TRUE(PersistentData::SaveData(*progress, -5, HourMinSec(1, 2, 3)));
    platform::Runtime::Reset();
    platform::DataFolder::SetPath(dir_.string());
    PersistentData::LoadData();
    ASSERT_TRUE(PersistentData::isDataLoaded);
    const GameData& data = *PersistentData::InitialData;
    // The balance is written as it was; read back, a negative one is corrected to 0.
    EXPECT_EQ(savefile::ToJson(data), savefile::ToJson(GameData(progress, 0, 1, 2, 3)));
    EXPECT_EQ(data.gameProgressData->tutorialData, nullptr);
    const auto& goals = *(*data.gameProgressData->buildings)[0]->objectives;
    EXPECT_EQ(goals.Capacity(), 6);  // spare capacity survives
    EXPECT_EQ(goals.Version(), 2);
}

TEST_F(SaveFile, SaveFloorsTheCountdown) {
    struct Case {
        HourMinSec time;
        int hours, mins, secs;
    };
    // Each unit is cut to a whole number by itself, with nothing carried over: 5.9 hours is stored
    // as 5, not as 5 hours and 54 minutes. Nothing is rounded up either, so 59.7 seconds give 59
    // and not 60.
    const Case cases[] = {
        {{23, 59, 59.7f}, 23, 59, 59},
        {{0, 0, 0.4f}, 0, 0, 0},
        {{5.9f, 0.99f, 5.9f}, 5, 0, 5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Save(Progress(), c.time));
        const GameData& d = *PersistentData::InitialData;
        EXPECT_EQ(d.hours, c.hours);
        EXPECT_EQ(d.mins, c.mins);
        EXPECT_EQ(d.secs, c.secs);
        EXPECT_EQ(savefile::Decode(Saved()).data->secs, c.secs);
    }
}

TEST_F(SaveFile, SaveNormalisesTheLiveRecordsAndIsIdempotent) {
    auto progress = Progress();
    // Points at the list the save works on, so the corrections show here without loading. The
    // first goal is at 5 of 5 and becomes 0 with one run more; the second is at 4 of 5 and keeps
    // its progress and its count of 4.
    auto goals = (*progress->buildings)[0]->objectives;
    (*goals)[0]->progress = 5;
    (*goals)[0]->totalLevels = 5;
    (*goals)[1]->progress = 4;
    (*goals)[1]->totalLevels = 5;
    ASSERT_TRUE(Save(progress));
    EXPECT_EQ((*goals)[0]->progress, 0);
    EXPECT_EQ((*goals)[0]->timesCompleted, 1);
    EXPECT_EQ((*goals)[1]->progress, 4);
    EXPECT_EQ((*goals)[1]->timesCompleted, 4);
    // After a save, InitialData holds the live building list itself and not a copy, so later
    // changes to the records show through it.
    EXPECT_EQ(PersistentData::InitialData->gameProgressData->buildings, progress->buildings);
    std::vector<uint8_t> first = Saved();
    // The first save already put the finished goal back to 0, so the second finds no finished run,
    // counts nothing and writes the same bytes.
    ASSERT_TRUE(Save(progress));
    EXPECT_EQ(Saved(), first);
}

TEST_F(SaveFile, FailedWriteKeepsPreviousSave) {
    ASSERT_TRUE(Save(Progress()));
    const std::vector<uint8_t> previous = Saved();
    for (auto step : {FailingWriter::kOpen, FailingWriter::kWrite, FailingWriter::kShortWrite,
                      FailingWriter::kFlush, FailingWriter::kClose, FailingWriter::kRename}) {
        FailingWriter writer(step);
        PersistentData::SetFileWriter(&writer);
        auto progress = Progress();
        (*progress->vehicles)[0]->upgradeLevel = 40 + step;
        LogCapture log;
        EXPECT_FALSE(PersistentData::SaveData(*progress, 999, HourMinSec(1, 1, 1))) << step;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the previous save is kept")) << step;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "injected failure")) << step;
        EXPECT_EQ(Saved(), previous) << step;
        EXPECT_FALSE(fs::exists(SavePath() + ".tmp")) << step;
        EXPECT_EQ(PersistentData::InitialData->coins, 999) << step;  // memory has the new state
    }
    // Null puts the system writer back. This has to come before the next save, as the failing
    // writer was a local of the loop and is gone.
    PersistentData::SetFileWriter(nullptr);
    ASSERT_TRUE(Save(Progress()));
    EXPECT_EQ(Saved(), previous);
}

// The data folder is told of each completed write (the browser build copies the folder to the
// page's storage then), and of no failed one.
TEST_F(SaveFile, EachCompletedSaveTellsTheDataFolderAndAFailedOneDoesNot) {
    int told = 0;
    platform::DataFolder::SetOnWritten([&told] { ++told; });
    EXPECT_TRUE(Save(Progress()));
    EXPECT_TRUE(Save(Progress()));
    EXPECT_EQ(told, 2);
    // By the time of the rename the bytes are already in the temporary file, and still the save
    // does not count as completed until that file has its final name.
    FailingWriter writer(FailingWriter::kRename);
    PersistentData::SetFileWriter(&writer);
    EXPECT_FALSE(Save(Progress()));
    PersistentData::SetFileWriter(nullptr);
    EXPECT_EQ(told, 2);
    // The callback refers to the local counter, so it is taken out before the counter goes out of
    // scope.
    platform::DataFolder::SetOnWritten(nullptr);
}

TEST_F(SaveFile, FailedFirstSaveLeavesNoFile) {
    FailingWriter writer(FailingWriter::kRename);
    PersistentData::SetFileWriter(&writer);
    EXPECT_FALSE(Save(Progress()));
    EXPECT_FALSE(fs::exists(SavePath()));
    // Covers the temporary file as well: with nothing saved before, the folder must end as empty
    // as it began.
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SaveFile, NoBuildingListWritesNothing) {
    // These bytes are no valid save, but a refused save must not touch them either. Unlike a
    // failed write, the refusal also leaves InitialData alone.
    Put({7, 7, 7});
    LogCapture log;
    EXPECT_FALSE(PersistentData::SaveData(GameProgressData(nullptr, nullptr, nullptr), 1, {}));
    EXPECT_EQ(Saved(), (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(PersistentData::InitialData, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no building list"));
}

TEST_F(SaveFile, AnUnreadableSaveIsKeptBesideTheNewOneAndNeverOverwritten) {
    ASSERT_TRUE(Save(Progress()));
    const std::vector<uint8_t> good = Saved();
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const std::string kept = SavePath() + ".unreadable";
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    };

    platform::Runtime::Reset();
    Put(truncated);
    {
        LogCapture log;
        PersistentData::LoadData();
        EXPECT_FALSE(PersistentData::isDataLoaded);  // the game goes on with start values
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept));
    }
    EXPECT_EQ(read(kept), truncated);
    ASSERT_TRUE(Save(Progress()));  // the first save replaces save.dat, the copy stays
    EXPECT_EQ(Saved(), good);
    EXPECT_EQ(read(kept), truncated);

    // Another damaged file later goes to a new name; the same bytes again are not copied twice.
    const std::vector<uint8_t> damaged{1, 2, 3, 4};
    // In the first round the plain name is taken by the truncated save, so the damaged bytes go to
    // the name ending in .1. In the second round they are already kept there, so no .2 appears.
    for (int start = 0; start < 2; ++start) {
        platform::Runtime::Reset();
        Put(damaged);
        PersistentData::LoadData();
    }
    EXPECT_EQ(read(kept), truncated);
    EXPECT_EQ(read(kept + ".1"), damaged);
    EXPECT_FALSE(fs::exists(kept + ".2"));
}

// A save the game cannot read (no permission, a device error) cannot be copied either: saving it
// over would lose the player's progress for good. Nothing is written until a copy can be kept.
platform::ReadStatus (*g_realRead)(const std::string&, size_t, std::vector<uint8_t>*,
                                   std::string*) = &platform::ReadWholeFile;
bool g_readFails = false;
platform::ReadStatus FlakyRead(const std::string& path, size_t max, std::vector<uint8_t>* out,
                               std::string* error) {
    // A path such as save.dat.unreadable does not end this way and goes to the real reader, so the
    // failure is limited to the save itself.
    if (g_readFails && path.ends_with("/save.dat")) {
        out->clear();
        if (error) *error = "cannot read: Input/output error";
        return platform::ReadStatus::Failed;
    }
    return g_realRead(path, max, out, error);
}

TEST_F(SaveFile, ASaveThatCannotBeReadOrCopiedIsNeverWrittenOver) {
    ASSERT_TRUE(Save(Progress()));
    const std::vector<uint8_t> players = Saved();
    platform::Runtime::Reset();
    PersistentData::SetFileReader(&FlakyRead);
    g_readFails = true;
    LogCapture log;
    PersistentData::LoadData();
    EXPECT_FALSE(PersistentData::isDataLoaded);
    EXPECT_TRUE(PersistentData::SavingHeldBack());
    EXPECT_EQ(log.Count("saves nothing until"), 1);
    // One progress value goes from 1 to 0 so that the new save differs from the player's. Without
    // that, the last check could not tell whether the file was replaced.
    auto fresh = Progress();
    (*(*fresh->buildings)[0]->objectives)[0]->progress = 0;
    for (int pause = 0; pause < 3; ++pause) EXPECT_FALSE(Save(fresh));
    EXPECT_EQ(Saved(), players);
    EXPECT_FALSE(fs::exists(SavePath() + ".unreadable"));
    EXPECT_EQ(log.Count("save:"), 1);  // said once

    // Readable again: a copy is kept first, then saving goes on.
    g_readFails = false;
    // The attempt to save looks at the file again by itself; no new load is needed to end the
    // hold.
    EXPECT_TRUE(Save(fresh));
    EXPECT_FALSE(PersistentData::SavingHeldBack());
    std::ifstream in(SavePath() + ".unreadable", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), players);
    EXPECT_NE(Saved(), players);
}

TEST_F(SaveFile, AFolderThatCannotBeWrittenIsReportedOnceUntilASaveSucceeds) {
    FailingWriter writer(FailingWriter::kOpen);
    PersistentData::SetFileWriter(&writer);
    LogCapture log;
    for (int pause = 0; pause < 3; ++pause) EXPECT_FALSE(Save(Progress()));
    EXPECT_EQ(log.Count("cannot write"), 1);
    // Once a save has gone through, a new failure is reported again.
    FailingWriter once(FailingWriter::kOpen);
    // Switches between the failing and the real writer without another SetFileWriter call, so a
    // failure, a success and a new failure can follow each other on one installed writer. The
    // pointer has no default and must be set before fail is turned on.
    struct Toggle : platform::FileWriter {
        FailingWriter* failing;
        bool fail = false;
        platform::FileWriter& to() { return fail ? *failing : platform::SystemFileWriter(); }
        bool Open(const std::string& p) override { return to().Open(p); }
        bool Write(const uint8_t* d, size_t n) override { return to().Write(d, n); }
        bool Flush() override { return to().Flush(); }
        bool Close() override { return to().Close(); }
        bool Rename(const std::string& a, const std::string& b) override {
            return to().Rename(a, b);
        }
        bool Remove(const std::string& p) override { return to().Remove(p); }
        std::string LastError() const override {
            return fail ? failing->LastError() : platform::SystemFileWriter().LastError();
        }
    } toggle;
    toggle.failing = &once;
    PersistentData::SetFileWriter(&toggle);
    toggle.fail = true;
    EXPECT_FALSE(Save(Progress()));
    EXPECT_FALSE(Save(Progress()));
    toggle.fail = false;
    ASSERT_TRUE(Save(Progress()));
    toggle.fail = true;
    EXPECT_FALSE(Save(Progress()));
    // Six failed saves give three messages: one for the first three, and two for the three
    // failures through the toggle, which have a successful save among them.
    EXPECT_EQ(log.Count("cannot write"), 3);
    PersistentData::SetFileWriter(nullptr);
}

}  // namespace
