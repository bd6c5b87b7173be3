// Our save files against the reference runtime's formatter, both ways: its files read back with
// equal values, ours read by it with equal values, and our bytes equal to its bytes for the same
// graphs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "platform/json.h"
#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_writer.h"
#include "save_graphs.h"

namespace fs = std::filesystem;

namespace {

// Stream buffer iterators copy the raw bytes, whitespace included. A file that cannot be opened
// gives an empty vector, which shows up later as a size mismatch or a decode error.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The stream closes on return, so the peer process started later finds the complete file.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Runs the peer once for the whole program: it writes every named graph, then dumps its own
// files and ours as JSON.
class PeerFiles : public testing::Environment {
  public:
    // Trouble is stored in problem instead of asserted here; the Interop fixture then fails its
    // tests with that text.
    void SetUp() override {
        if (std::string(FARMSTEAD_MONO).empty()) {
            problem = "Mono is not installed (packages mono-mcs and mono-runtime)";
            return;
        }
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/farmstead-interop-XXXXXX";
        if (!mkdtemp(pattern)) {
            problem = "cannot create a temporary folder";
            return;
        }
        // Set only once the folder exists, so TearDown has nothing to delete after an earlier
        // return.
        dir = pattern;
        fs::create_directories(dir / "mono");
        fs::create_directories(dir / "ours");
        for (const auto& name : save_graphs::Names())
            WriteBytes(dir / "ours" / (name + ".bin"), savefile::Encode(*save_graphs::Build(name)));
        std::string peer = std::string(FARMSTEAD_MONO) + " " + FARMSTEAD_PEER;
        // The order matters: dump-all on the mono folder reads what write-all has just put there.
        // Our own files were written above, before the peer starts.
        for (const std::string& cmd : {peer + " write-all " + (dir / "mono").string(),
                                       peer + " dump-all " + (dir / "mono").string(),
                                       peer + " dump-all " + (dir / "ours").string()}) {
            if (std::system(cmd.c_str()) != 0) {
                problem = "the reference peer failed: " + cmd;
                return;
            }
        }
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    static inline fs::path dir;
    static inline std::string problem;
};

// The constant exists to run the registration before main starts the tests. GoogleTest takes
// ownership of the environment and deletes it.
const testing::Environment* const kPeerFiles = testing::AddGlobalTestEnvironment(new PeerFiles);

class Interop : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { ASSERT_TRUE(PeerFiles::problem.empty()) << PeerFiles::problem; }

    static std::vector<uint8_t> MonoBytes(const std::string& name) {
        return ReadBytes(PeerFiles::dir / "mono" / (name + ".bin"));
    }
    // The peer's JSON dump of one of its files or of ours.
    static platform::json::Value Dump(const std::string& side, const std::string& name) {
        std::ifstream f(PeerFiles::dir / side / (name + ".json"));
        std::string text{std::istreambuf_iterator<char>(f), {}};
        platform::json::Value v;
        platform::json::ParseError error;
        // A function that returns a value cannot use ASSERT, so a missing or malformed dump marks
        // the test failed and the comparison still runs.
        EXPECT_TRUE(platform::json::Parse(text, &v, &error)) << text;
        return v;
    }
};

// Graphs whose records can be rebuilt exactly on our side (the records hold no shared strings).
std::vector<std::string> RecordGraphs() {
    std::vector<std::string> names;
    // The peer stores the three equal names of shared_string as one object, while our records
    // write separate strings, so its bytes cannot match. Of the nine graphs, eight remain.
    for (const auto& n : save_graphs::Names())
        if (n != "shared_string") names.push_back(n);
    return names;
}

// A suite of its own, so that it can be instantiated with the shorter list of names.
class InteropRecords : public Interop {};

TEST_P(InteropRecords, OurBytesEqualMonoBytes) {
    std::vector<uint8_t> ours = savefile::Encode(*save_graphs::Build(GetParam()));
    std::vector<uint8_t> mono = MonoBytes(GetParam());
    ASSERT_EQ(ours.size(), mono.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both byte vectors.
    EXPECT_TRUE(ours == mono);
}

TEST_P(InteropRecords, MonoFileReadAndWrittenAgainKeepsItsBytes) {
    std::vector<uint8_t> mono = MonoBytes(GetParam());
    savefile::Loaded loaded = savefile::Decode(mono);
    ASSERT_TRUE(loaded) << loaded.error.Describe();
    EXPECT_TRUE(savefile::Encode(*loaded.data) == mono);
}

TEST_P(Interop, MonoFilesReadBackWithEqualValues) {
    savefile::Loaded loaded = savefile::Decode(MonoBytes(GetParam()));
    ASSERT_TRUE(loaded) << loaded.error.Describe();
    EXPECT_EQ(savefile::ToJson(*loaded.data), Dump("mono", GetParam()));
    // The first check compares with the peer's view of its file, the second with the graph built
    // here, so an error shared by file and dump would still show.
    EXPECT_EQ(savefile::ToJson(*loaded.data), savefile::ToJson(*save_graphs::Build(GetParam())));
}

TEST_P(Interop, MonoReadsOurFilesWithEqualValues) {
    EXPECT_EQ(Dump("ours", GetParam()), savefile::ToJson(*save_graphs::Build(GetParam())));
}

// This goes through the general node graph, not the save records, so string sharing survives and
// shared_string can take part.
TEST_P(Interop, GraphReadAndWrittenAgainKeepsMonoBytes) {
    std::vector<uint8_t> mono = MonoBytes(GetParam());
    auto graph = platform::nrbf::Read(mono);
    ASSERT_TRUE(graph) << graph.error().Describe();
    auto again = platform::nrbf::Write(graph.value());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.value() == mono);
}

class InteropSharedString : public Interop {};

// A plain TEST_F on a parameterized fixture: GetParam must not be called here, so the graph is
// named directly.
TEST_F(InteropSharedString, IsOneObjectInMonoFile) {
    auto graph = platform::nrbf::Read(MonoBytes("shared_string"));
    ASSERT_TRUE(graph);
    int strings = 0;
    // The building, its objective and the vehicle all refer to one String node, hence a count of 1
    // and not 3.
    for (const auto& node : graph.value().nodes)
        strings += node.kind == platform::nrbf::Node::Kind::String;
    EXPECT_EQ(strings, 1);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so graph names have to keep to that.
std::string Name(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Graphs, Interop, testing::ValuesIn(save_graphs::Names()), Name);
INSTANTIATE_TEST_SUITE_P(Graphs, InteropRecords, testing::ValuesIn(RecordGraphs()), Name);

}  // namespace
