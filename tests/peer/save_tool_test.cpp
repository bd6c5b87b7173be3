/*
 * Runs the save tool in-process through RunSaveTool, with string streams in place of the console
 * and a new temporary folder for each test. The tests build a game graph with save_graphs, turn it
 * into save bytes with savefile::Encode or into JSON with savefile::ToJson, put it in the folder,
 * and then run "show" (save to JSON) or "make" (JSON to save). They compare the exit status, the
 * printed text and the files left behind. The statuses keep causes apart: 0 done, 1 wrong usage, 2
 * input missing or refused, 3 a root of another class, 4 output not writable.
 */
#include "app/save_tool.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "platform/json.h"
#include "platform/serial/nrbf_writer.h"
#include "save_graphs.h"

namespace fs = std::filesystem;
using platform::json::Value;

namespace {

class SaveTool : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/farmstead-savetool-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before Run opens the file. An existing file is replaced.
        std::ofstream(File(name), std::ios::binary) << content;
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        Put(name, std::string(bytes.begin(), bytes.end()));
    }
    // A file that does not exist reads as "", the same as an empty one, so tests that care about
    // absence ask fs::exists.
    std::string Get(const std::string& name) const {
        std::ifstream f(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Clears both streams first, so out_ and err_ hold the text of the latest run alone.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunSaveTool(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(SaveTool, ShowPrintsMembersInOrder) {
    Put("save.dat", savefile::Encode(*save_graphs::FreshFarm()));
    ASSERT_EQ(Run({"show", File("save.dat")}), 0) << err_.str();
    Value shown;
    platform::json::ParseError error;
    ASSERT_TRUE(platform::json::Parse(out_.str(), &shown, &error)) << error.Describe();
    EXPECT_EQ(shown, savefile::ToJson(*save_graphs::FreshFarm()));
    std::vector<std::string> keys;
    for (const auto& m : shown.Members()) keys.push_back(m.first);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"gameProgressData", "coins", "hours", "mins", "secs"}));
    // A brace followed by a line break shows that the output is indented, not written on one line.
    EXPECT_NE(out_.str().find("\"tutorialData\": {\n"), std::string::npos) << out_.str();
}

// A well-formed stream from the save's own library whose root is simply the wrong class. That is
// why it exits with 3, while damaged bytes exit with 2.
std::vector<uint8_t> ForeignRoot() {
    platform::nrbf::Graph g;
    auto cls = std::make_shared<platform::nrbf::ClassInfo>(platform::nrbf::ClassInfo{
        "TutorialData",
        savefile::kLibrary,
        {{"_currentStep",
          platform::nrbf::TypeRef::Primitive(platform::nrbf::PrimitiveType::Int32)}}});
    g.root = g.AddObject(cls, {platform::nrbf::Value::Int32(3)});
    return platform::nrbf::Write(g).value();
}

TEST_F(SaveTool, ShowRefusesBadFilesSayingWhereAndWhat) {
    // The truncated case takes the first 700 bytes, so the encoded fresh farm must stay at least
    // that long.
    std::vector<uint8_t> fresh = savefile::Encode(*save_graphs::FreshFarm());
    auto noProgress = save_graphs::FreshFarm();
    noProgress->gameProgressData.reset();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, 2, "at byte 0: the input is empty"},
        {"truncated", std::vector<uint8_t>(fresh.begin(), fresh.begin() + 700), 2, "at byte "},
        {"garbage", {0x00, 0x01, 0x02, 0x03}, 2, "the input ends inside the header"},
        {"foreign_root", ForeignRoot(), 3, "the root is an object of class TutorialData"},
        {"no_progress", savefile::Encode(*noProgress), 2, "GameData.gameProgressData is null"},
    };
    // The case name is also the file name, so the message must say which file failed. Nothing may
    // reach the output stream, or a caller would take part of a save for a whole one.
    for (const Case& c : cases) {
        Put(c.name, c.bytes);
        EXPECT_EQ(Run({"show", File(c.name)}), c.exit) << c.name;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.name << ": " << err_.str();
        EXPECT_NE(err_.str().find(File(c.name)), std::string::npos) << c.name;
        EXPECT_EQ(out_.str(), "") << c.name;
    }
    EXPECT_EQ(Run({"show", File("missing")}), 2);
    EXPECT_NE(err_.str().find("No such file"), std::string::npos) << err_.str();
}

TEST_F(SaveTool, MakeWritesTheSaveThatShowPrints) {
    Put("farm.json", platform::json::Write(savefile::ToJson(*save_graphs::NonAscii())));
    ASSERT_EQ(Run({"make", File("farm.json"), File("save.dat")}), 0) << err_.str();
    std::string bytes = Get("save.dat");
    std::vector<uint8_t> expected = savefile::Encode(*save_graphs::NonAscii());
    EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));
    ASSERT_EQ(Run({"show", File("save.dat")}), 0);
    // "farm.json" was written with the same default layout that show uses, so the two texts differ
    // just by the final line break.
    EXPECT_EQ(out_.str(), Get("farm.json") + "\n");
    EXPECT_FALSE(fs::exists(File("save.dat.tmp")));
}

TEST_F(SaveTool, MakeRefusesBadJsonAndWritesNothing) {
    // Indent 0 writes no space after a colon, which patterns such as "coins":300 below rely on.
    std::string good = platform::json::Write(savefile::ToJson(*save_graphs::FreshFarm()), 0);
    // Changes the first match in a fresh copy, so each case has a single fault. If the pattern is
    // gone, the EXPECT names it and s.replace then throws std::out_of_range.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    auto farm = save_graphs::FreshFarm();
    farm->gameProgressData->buildings.reset();
    std::string noBuildings = platform::json::Write(savefile::ToJson(*farm));
    // What the game's reader would refuse: a string past 64 KiB, a file past 1 MiB.
    auto big = save_graphs::FreshFarm();
    // To pass 1 MiB, 1,048,576 bytes, 10,000 buildings need about 105 bytes each. No single string
    // is long, so the size of the whole is what gets refused.
    for (int i = 0; i < 10000; ++i)
        big->gameProgressData->buildings->Add(save_graphs::Building(
            "Barn" + std::to_string(i), true,
            save_graphs::One(save_graphs::Objective("Hay" + std::to_string(i), 3, 1))));
    std::string tooLarge = platform::json::Write(savefile::ToJson(*big));
    struct Case {
        std::string json;
        const char* message;
    };
    const Case cases[] = {
        {good.substr(0, good.size() - 1), "line 1, column "},
        {"[1, 2", "unterminated array"},
        {replace("\"coins\":300", "\"coins\":3000000000"),
         "coins: expected an integer from -2147483648"},
        {replace("\"coins\":300", "\"coins\":1.5"), "coins: expected an integer"},
        {replace("\"coins\":300,", ""), "coins: missing member"},
        {replace("\"coins\":300", "\"coins\":300,\"gems\":1"), "gems: unknown member"},
        {replace("\"coins\":300", "\"coins\":300,\"coins\":1"), "coins: member given twice"},
        {replace("\"name\":\"Cows\"", "\"name\":7"),
         "gameProgressData.buildings[2].name: expected a string, found a number"},
        {replace("\"isUnlocked\":true", "\"isUnlocked\":1"),
         "gameProgressData.buildings[0].isUnlocked: expected true or false"},
        {noBuildings, "gameProgressData.buildings: expected an array, found null"},
        {"null", "expected an object, found null"},
        {replace("\"name\":\"Cows\"", "\"name\":\"" + std::string(70000, 'x') + "\""),
         "gameProgressData.buildings[2].name: a string of 70000 bytes; the game reads at most "
         "65536"},
        {tooLarge, "gameProgressData: the save would be "},
    };
    // Each bad input runs twice: over an existing save, which must keep its content, and towards a
    // new name, which must not appear.
    Put("save.dat", "previous");
    for (const Case& c : cases) {
        Put("bad.json", c.json);
        EXPECT_EQ(Run({"make", File("bad.json"), File("save.dat")}), 2) << c.json;
        EXPECT_NE(err_.str().find(c.message), std::string::npos)
            << c.message << " / " << err_.str();
        EXPECT_EQ(Get("save.dat"), "previous");
        EXPECT_FALSE(fs::exists(File("new.dat")));
        EXPECT_EQ(Run({"make", File("bad.json"), File("new.dat")}), 2);
        EXPECT_FALSE(fs::exists(File("new.dat")));
    }
}

TEST_F(SaveTool, WrongUsageExitsWithOne) {
    EXPECT_EQ(Run({}), 1);
    EXPECT_EQ(Run({"show"}), 1);
    EXPECT_EQ(Run({"make", "a.json"}), 1);
    EXPECT_EQ(Run({"print", "x"}), 1);
    // Run clears err_ each time, so this checks the usage text of the last call, the unknown
    // command.
    EXPECT_NE(err_.str().find("usage: farmstead save show FILE"), std::string::npos);
}

TEST_F(SaveTool, MakeReportsAnOutputThatCannotBeWritten) {
    Put("farm.json", platform::json::Write(savefile::ToJson(*save_graphs::FreshFarm())));
    // The JSON is good, so the missing output folder is the only thing left to fail.
    EXPECT_EQ(Run({"make", File("farm.json"), File("no/such/dir/save.dat")}), 4);
    EXPECT_NE(err_.str().find("cannot write"), std::string::npos) << err_.str();
}

}  // namespace
