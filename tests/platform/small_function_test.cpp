/*
 * Exercises a wrapper for callables together with the block pool that holds captures too big to
 * sit inside it. A shared_ptr captured by the callable serves as the probe: its use count tells
 * how many copies of the callable are alive after assignment, move and reset. The pool is also
 * tested on its own, where the same size goes to an allocation and its matching free.
 */
#include "platform/small_function.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/small_pool.h"

namespace {
using platform::SmallFunction;

TEST(SmallFunction, EmptyFromNothingNullptrEmptyStdFunctionAndNullPointer) {
    SmallFunction<void()> a;
    SmallFunction<void()> b = nullptr;
    SmallFunction<void()> c = std::function<void()>();
    void (*none)() = nullptr;
    SmallFunction<void()> d = none;
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_FALSE(d);
    EXPECT_TRUE(a == nullptr);
}

TEST(SmallFunction, CallsSmallAndLargeCallablesAndStdFunctions) {
    int hits = 0;
    SmallFunction<int(int)> small = [&hits](int x) { return ++hits + x; };
    std::array<int, 40> big{};  // 160 bytes: stored in the block pool
    big[39] = 5;
    SmallFunction<int(int)> large = [big](int x) { return big[39] + x; };
    SmallFunction<int(int)> wrapped = std::function<int(int)>([](int x) { return x * 2; });
    EXPECT_EQ(small(10), 11);
    EXPECT_EQ(large(1), 6);
    EXPECT_EQ(wrapped(4), 8);
}

TEST(SmallFunction, MovesKeepTheCallableAndEmptyTheSource) {
    auto owned = std::make_shared<int>(3);
    std::array<int, 40> big{};
    for (bool inlined : {true, false}) {
        SmallFunction<int()> f;
        if (inlined)
            f = [owned] { return *owned; };
        else
            f = [owned, big] { return *owned + big[0]; };
        // One count belongs to owned and one to the copy inside f; the temporary lambda is already
        // gone.
        EXPECT_EQ(owned.use_count(), 2);
        SmallFunction<int()> g = std::move(f);
        EXPECT_FALSE(f);  // NOLINT: the moved-from state is part of the contract
        EXPECT_EQ(g(), 3);
        SmallFunction<int()> h;
        h = std::move(g);
        EXPECT_EQ(h(), 3);
        // Still two after two moves: a callable left behind in f or g would show up here as a
        // third count.
        EXPECT_EQ(owned.use_count(), 2);
        h = nullptr;  // destroys the callable
        EXPECT_EQ(owned.use_count(), 1);
    }
}

TEST(SmallPool, FreedBlocksAreHandedOutAgainAndLargeBlocksWork) {
    void* a = platform::PoolAllocate(40);
    platform::PoolFree(a, 40);
    void* b = platform::PoolAllocate(64);  // same size class (64 bytes)
    EXPECT_EQ(a, b);
    // The block was first requested for 40 bytes, so writing 64 also checks that it has the room
    // of its whole class.
    std::memset(b, 0xab, 64);
    platform::PoolFree(b, 64);
    void* huge = platform::PoolAllocate(10000);
    std::memset(huge, 0, 10000);
    platform::PoolFree(huge, 10000);
}

}  // namespace
