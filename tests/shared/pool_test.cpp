/*
 * Checks pools that make their copies up front, hand out free ones and take them back, and a
 * spawner that places such copies at a point. GetObject merely picks a copy, so the caller shows
 * and moves it, and a copy counts as in use once shown. The plain pool judges this by the copy's
 * own active flag, the random pool by its state in the hierarchy. Returning hides a copy and puts
 * it back under its pool without moving it in the world.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/spawner.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// The lambda holds its own copy of the name because the template calls it after this function has
// returned. For "A" it builds an object "A" with one child, "AChild".
Template Named(const std::string& name) {
    return {name, [name](SceneObject* parent) {
                SceneObject* o = Runtime::Get().CreateObject(name, parent);
                Runtime::Get().CreateObject(name + "Child", o);
                return o;
            }};
}

class PoolTest : public testing_support::RuntimeTest {
  protected:
    static ObjectPooling* MakePool(const std::string& name, int amount, Vec3 at = Vec3(0)) {
        // Holds back the pool's start until this function returns, so the prefab and the amount
        // are set when the copies are made. The caller then finds Objects() already filled.
        BuildScope scope;
        SceneObject* o = rt().CreateObject(name);
        o->transform().SetPosition(at);
        auto* pool = o->AddComponent<ObjectPooling>();
        pool->ObjectPrefab = Named(name + "Copy");
        pool->amountToPool = amount;
        return pool;
    }
    static ObjectPoolingRandomPrefab* MakeRandomPool(std::vector<Template> prefabs, int amount) {
        BuildScope scope;
        auto* pool = rt().CreateObject("RandomPool")->AddComponent<ObjectPoolingRandomPrefab>();
        pool->ObjectPrefabs = std::move(prefabs);
        pool->amountToPool = amount;
        return pool;
    }
    template <class Pool>
    static SceneObject* At(Pool* pool, size_t i) {
        return pool->Objects()[i].get();
    }
};
}  // namespace

TEST_F(PoolTest, CopiesAreMadeOnceHiddenAtTheOriginUnderThePool) {
    ObjectPooling* pool = MakePool("Pool", 5, Vec3(10, 0, 3));
    ASSERT_EQ(pool->Objects().size(), 5u);
    for (const auto& h : pool->Objects()) {
        ASSERT_TRUE(h);
        EXPECT_FALSE(h->activeSelf());
        EXPECT_EQ(h->transform().parentObject(), pool->gameObject());
        // World position, so under this pool at (10, 0, 3) the copies are offset from their parent
        // rather than sitting on it.
        EXPECT_EQ(h->transform().position(), Vec3(0));
    }
    // Taking objects shows, moves and makes nothing.
    SceneObject* taken = pool->GetObject();
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(pool->gameObject()->transform().childCount(), 5);
}

TEST_F(PoolTest, GetObjectIsUniformOverTheFreeObjects) {
    ObjectPooling* pool = MakePool("Pool", 5);
    At(pool, 1)->SetActive(true);
    At(pool, 3)->SetActive(true);
    std::map<SceneObject*, int> counts;
    constexpr int kDraws = 30000;
    // GetObject leaves its pick hidden, so the same three copies stay free and each draw has equal
    // odds, with 10000 hits expected per copy.
    for (int i = 0; i < kDraws; ++i) ++counts[pool->GetObject()];
    ASSERT_EQ(counts.size(), 3u);  // only the three hidden copies, never one in use
    double chiSquare = 0;
    const double expected = kDraws / 3.0;
    for (size_t i : {0u, 2u, 4u}) {
        const double d = counts[At(pool, i)] - expected;
        // Each copy adds its squared deviation over the expected count: hits of 10100, 9900 and
        // 10000 give 1 + 1 + 0 = 2, well under the limit.
        chiSquare += d * d / expected;
    }
    EXPECT_LT(chiSquare, 13.8);  // two degrees of freedom, 0.1 % level
}

TEST_F(PoolTest, NoFreeObjectGivesNone) {
    ObjectPooling* empty = MakePool("Empty", 0);
    EXPECT_TRUE(empty->Objects().empty());
    EXPECT_EQ(empty->GetObject(), nullptr);

    ObjectPooling* full = MakePool("Full", 3);
    for (const auto& h : full->Objects()) h->SetActive(true);
    EXPECT_EQ(full->GetObject(), nullptr);
    EXPECT_TRUE(full->GetSomeObjects(2).empty());
}

TEST_F(PoolTest, GetSomeObjectsTakesTheFirstFreeInOrder) {
    ObjectPooling* pool = MakePool("Pool", 10);
    // Leaves copies 2, 5, 6 and 9 hidden, so a request for three stops before 9 and a request for
    // ten yields just four.
    for (size_t i = 0; i < 10; ++i) At(pool, i)->SetActive(i != 2 && i != 5 && i != 6 && i != 9);
    EXPECT_EQ(pool->GetSomeObjects(3),
              (std::vector<SceneObject*>{At(pool, 2), At(pool, 5), At(pool, 6)}));
    EXPECT_EQ(pool->GetSomeObjects(10).size(), 4u);
    EXPECT_TRUE(pool->GetSomeObjects(0).empty());
    EXPECT_TRUE(pool->GetSomeObjects(-1).empty());
}

TEST_F(PoolTest, ReturnKeepsTheWorldPositionAndHides) {
    ObjectPooling* pool = MakePool("Pool", 2, Vec3(0, 0, 5));
    SceneObject* road = rt().CreateObject("Road");
    road->transform().SetPosition(Vec3(0, 0, 100));
    SceneObject* tile = pool->GetObject();
    // With false the tile keeps its local values instead of its world position. The local z of 20
    // set next then lies at 120 in the world, as the road is at 100.
    tile->transform().SetParent(road, false);
    tile->transform().SetLocalPosition(Vec3(3, 0, 20));
    tile->SetActive(true);

    pool->ReturnObject(tile);
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(tile->transform().parentObject(), pool->gameObject());
    EXPECT_EQ(tile->transform().position(), Vec3(3, 0, 120));  // stays at the far end, hidden

    tile->transform().SetParent(road, true);
    tile->SetActive(true);
    // The tile is under the road here, so the pool has to find it through its own list and not
    // among its children.
    pool->ReturnAllObjects();
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(tile->transform().parentObject(), pool->gameObject());
    EXPECT_EQ(tile->transform().position(), Vec3(3, 0, 120));
}

TEST_F(PoolTest, ReturnOfAForeignOrFreeObjectDoesNothing) {
    ObjectPooling* pool = MakePool("Pool", 2);
    ObjectPooling* other = MakePool("Other", 2);
    SceneObject* holder = rt().CreateObject("Holder");

    SceneObject* foreign = At(other, 0);
    foreign->SetActive(true);
    pool->ReturnObject(foreign);
    pool->ReturnAllObjects();
    EXPECT_TRUE(foreign->activeSelf());
    EXPECT_EQ(foreign->transform().parentObject(), other->gameObject());

    SceneObject* loose = rt().CreateObject("Loose", holder);
    pool->ReturnObject(loose);
    pool->ReturnObject(nullptr);
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->transform().parentObject(), holder);

    // Already free, under another parent: left where it is by both kinds of return.
    SceneObject* parked = At(pool, 1);
    parked->transform().SetParent(holder, true);
    pool->ReturnObject(parked);
    pool->ReturnAllObjects();
    EXPECT_EQ(parked->transform().parentObject(), holder);
    // Two copies were made and the parked one is still under the holder, which leaves one child.
    EXPECT_EQ(pool->gameObject()->transform().childCount(), 1);
}

TEST_F(PoolTest, ShownCopyUnderAHiddenParentIsFreeOnlyForTheRandomPool) {
    // Copy 0 of each pool has its own flag on but sits under a hidden holder.
    SceneObject* holder = rt().CreateObject("Holder");
    // Whatever sits below this holder is inactive in the hierarchy, even when its own flag is on.
    // That splits the two meanings of free.
    holder->SetActive(false);
    ObjectPooling* pool = MakePool("Pool", 3);
    ObjectPoolingRandomPrefab* random = MakeRandomPool({Named("A")}, 3);
    for (SceneObject* copy : {At(pool, 0), At(random, 0)}) {
        copy->transform().SetParent(holder, true);
        copy->SetActive(true);
    }
    At(pool, 1)->SetActive(true);
    At(pool, 2)->SetActive(true);
    At(random, 1)->SetActive(true);
    At(random, 2)->SetActive(true);

    // Own flag: in use. The plain pool has nothing free and takes it back.
    EXPECT_EQ(pool->GetObject(), nullptr);
    pool->ReturnAllObjects();
    EXPECT_FALSE(At(pool, 0)->activeSelf());
    EXPECT_EQ(At(pool, 0)->transform().parentObject(), pool->gameObject());

    // Hierarchy: free. The random pool hands it out and leaves it in place when returning all...
    EXPECT_EQ(random->GetObject(), At(random, 0));
    random->ReturnAllObjects();
    EXPECT_TRUE(At(random, 0)->activeSelf());
    EXPECT_EQ(At(random, 0)->transform().parentObject(), holder);
    EXPECT_FALSE(At(random, 1)->activeSelf());
    // ...but giving that one object back goes by its own flag.
    random->ReturnObject(At(random, 0));
    EXPECT_FALSE(At(random, 0)->activeSelf());
    EXPECT_EQ(At(random, 0)->transform().parentObject(), random->gameObject());
}

TEST_F(PoolTest, SecondSpawnLeavesTheFirstCopiesUnmanaged) {
    ObjectPooling* pool = MakePool("Pool", 3);
    std::vector<SceneObject*> first;
    // Plain pointers are kept because the second Spawn replaces the pool's list, while the old
    // objects live on as its children: 3 old and 2 new make the 5 counted at the end.
    for (const auto& h : pool->Objects()) first.push_back(h.get());
    first[0]->SetActive(true);

    pool->amountToPool = 2;
    pool->Spawn();
    ASSERT_EQ(pool->Objects().size(), 2u);
    for (SceneObject* old : first)
        for (const auto& h : pool->Objects()) EXPECT_NE(h.get(), old);
    pool->ReturnAllObjects();
    EXPECT_TRUE(first[0]->activeSelf());  // no longer the pool's
    EXPECT_EQ(pool->gameObject()->transform().childCount(), 5);
}

TEST_F(PoolTest, RandomPoolMixesItsTemplates) {
    ObjectPoolingRandomPrefab* random = MakeRandomPool({Named("A"), Named("B")}, 40);
    std::map<std::string, int> names;
    for (const auto& h : random->Objects()) ++names[h->name];
    // The number of names is checked first, because indexing the map with a missing name below
    // would add it. If both templates are equally likely, 40 copies of one kind are practically
    // impossible.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names["A"] + names["B"], 40);
}

TEST_F(PoolTest, MissingTemplateMakesNoCopies) {
    LogCapture log;
    ObjectPoolingRandomPrefab* random = MakeRandomPool({}, 3);
    EXPECT_TRUE(random->Objects().empty());
    EXPECT_EQ(random->GetObject(), nullptr);
    {
        // The inner block ends before the log is read, since the pool tries to make its copies
        // when the scope closes. The capture was opened earlier to see that.
        BuildScope scope;
        auto* pool = rt().CreateObject("NoPrefab")->AddComponent<ObjectPooling>();
        pool->amountToPool = 2;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty template"));
}

namespace {
class SpawnerTest : public PoolTest {
  protected:
    Spawner* MakeSpawner(int amount) {
        point = rt().CreateObject("Point");
        point->transform().SetPosition(Vec3(3, 4, 5));
        BuildScope scope;
        SceneObject* o = rt().CreateObject("Spawner");
        // The pool sits on the spawner's own object and is not assigned to it here; the spawner's
        // pool field is filled by the time the tests use it.
        auto* pool = o->AddComponent<ObjectPooling>();
        pool->ObjectPrefab = Named("House");
        pool->amountToPool = amount;
        auto* spawner = o->AddComponent<Spawner>();
        spawner->spawnPoint = point;
        return spawner;
    }
    SceneObject* point = nullptr;
};
}  // namespace

TEST_F(SpawnerTest, SpawnPlacesAndShowsDeSpawnKeepsItListed) {
    Spawner* spawner = MakeSpawner(2);
    spawner->Spawn();
    ASSERT_EQ(spawner->objectsSpawned.size(), 1u);
    SceneObject* house = spawner->objectsSpawned[0].get();
    EXPECT_TRUE(house->activeSelf());
    EXPECT_EQ(house->transform().position(), Vec3(3, 4, 5));
    EXPECT_EQ(house->transform().parentObject(), spawner->gameObject());

    spawner->DeSpawn(house);
    EXPECT_FALSE(house->activeSelf());
    EXPECT_EQ(spawner->objectsSpawned.size(), 1u);

    // The list grows from 1 to 3 while the pool has two houses, so one house is listed twice:
    // DeSpawn left the old entry in place. DeSpawnAll therefore has to cope with repeated entries.
    spawner->Spawn();
    spawner->Spawn();
    spawner->Spawn();  // the pool of two is exhausted: nothing placed, nothing listed
    EXPECT_EQ(spawner->objectsSpawned.size(), 3u);
    spawner->DeSpawnAll();
    EXPECT_TRUE(spawner->objectsSpawned.empty());
    for (const auto& h : spawner->pool->Objects()) EXPECT_FALSE(h->activeSelf());
}
