// Misuse at the reader's entry: a depth limit deeper than the reader can nest (it reads nested
// records by recursion). The read is refused with a message, before any byte is read.
#include <gtest/gtest.h>

#include "nrbf_bytes.h"
#include "platform/serial/nrbf_reader.h"
#include "support/check_table.h"

using namespace platform::nrbf;

TEST(NrbfChecks, ADepthLimitBeyondTheReadersLogsAndRefusesTheRead) {
    const std::vector<uint8_t> bytes = nrbf_test::Bytes().Header().String(1, "hay").End().b;
    Graph graph;
    Error error;
    ASSERT_TRUE(ReadInto(bytes, graph, &error));
    testing_support::ExpectEachCheckLogs({
        {"a depth limit of a million",
         [&] {
             Limits deep;
             deep.maxDepth = 1u << 20;
             EXPECT_FALSE(ReadInto(bytes, graph, &error, deep));
             EXPECT_EQ(error.message, "the depth limit is more than the reader can nest");
             EXPECT_TRUE(graph.nodes.empty());
         },
         "nrbf: ReadInto with a depth limit of 1048576 (at most 256)"},
    });
}
