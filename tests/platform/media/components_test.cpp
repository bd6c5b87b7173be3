/*
 * Exercises the visual components through their public calls: line points, animator triggers and
 * states, mesh and material swaps, the geometry of built-in shapes, and video playback. Assets go
 * into registries first and components hold handles to them, so replacing or removing an asset
 * shows through a renderer that already uses it. Animation and video advance with the game's
 * frames at 60 a second, and the expected poses and pictures are worked out from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/media/animator.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/video_player.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class MediaComponents : public RuntimeTest {};

// Keeps names in the order heard, repeats included, so a test sees how often a trigger was
// announced as well as which one.
struct TriggerLog {
    std::vector<std::string> names;
    void Note(const std::string& name) { names.push_back(name); }
};
}  // namespace

TEST_F(MediaComponents, LineRendererSetsAndGetsPoints) {
    SceneObject* o = rt().CreateObject("Aim");
    o->transform().SetPosition(Vec3(0, 1, 0));
    auto* line = o->AddComponent<LineRenderer>();
    // Points added by a larger count start at the origin.
    line->SetPositionCount(3);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vec3(0));
    line->SetPosition(1, Vec3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(1), Vec3(1, 2, 3));
    // Replaces the whole line, so the count drops from 3 to the list's 2.
    line->SetPositions({Vec3(1, 0, 0), Vec3(2, 0, 0)});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vec3(2, 0, 0));
    EXPECT_EQ(line->WorldPosition(1), Vec3(2, 0, 0));
    // The same stored point is now read relative to the object, which stands at (0, 1, 0), so (2,
    // 0, 0) becomes (2, 1, 0) in the world.
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPosition(1), Vec3(2, 1, 0));
    CheckLoggingScope logging;  // the index checks log and return, as in a release build
    LogCapture log;
    line->SetPosition(5, Vec3(9));
    // A bad index reads as the origin, and the bad write above does not lengthen the line. The two
    // calls account for the two log entries counted below.
    EXPECT_EQ(line->GetPosition(5), Vec3(0));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(log.Count("out of range"), 2);
}

TEST_F(MediaComponents, AnimatorTriggersSetResetAndNotify) {
    auto* anim = rt().CreateObject("Hand")->AddComponent<Animator>();
    TriggerLog heard;
    anim->onTrigger.Subscribe(&heard, &TriggerLog::Note);
    // Resetting triggers that were never set is allowed and announces nothing, as the single name
    // heard at the end confirms.
    anim->ResetTrigger("Click");
    anim->ResetTrigger("Swipe");
    EXPECT_FALSE(anim->GetTrigger("Swipe"));
    anim->SetTrigger("Swipe");
    EXPECT_TRUE(anim->GetTrigger("Swipe"));
    EXPECT_FALSE(anim->GetTrigger("Click"));
    // This animator has no states, so nothing takes the trigger and it stays set across frames.
    Frames(3);
    EXPECT_TRUE(anim->GetTrigger("Swipe")) << "no transition consumes it";
    anim->ResetTrigger("Swipe");
    EXPECT_FALSE(anim->GetTrigger("Swipe"));
    EXPECT_EQ(heard.names, std::vector<std::string>{"Swipe"});
    anim->SetBool("Open", true);
    anim->SetFloat("Speed", 2.5f);
    anim->SetInteger("Level", 3);
    EXPECT_TRUE(anim->GetBool("Open"));
    EXPECT_EQ(anim->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(anim->GetInteger("Level"), 3);
    // A parameter that was never set reads as false.
    EXPECT_FALSE(anim->GetBool("Missing"));
}

TEST_F(MediaComponents, AnimatorStateTableRunsTriggeredStatesAndReturns) {
    SceneObject* hand = rt().CreateObject("Hand");
    SceneObject* finger = rt().CreateObject("Finger", hand);
    auto* anim = hand->AddComponent<Animator>();
    anim->AddState({"Idle", 0, false, {}, {}});
    AnimatorState press{"Click", 0.5f, false, {}, {}};
    // The track names the child object it moves. Its scale goes from 1 to 0.5 at 0.25 s and back
    // to 1 at 0.5 s.
    press.tracks.push_back({"Finger",
                            AnimatedProperty::LocalScale,
                            {{0, Vec3(1)}, {0.25f, Vec3(0.5f)}, {0.5f, Vec3(1)}}});
    anim->AddState(press);
    anim->AddTransition("Click", "Click");
    EXPECT_EQ(anim->currentState(), "Idle") << "the first state added is the default";
    anim->SetTrigger("Click");
    // The trigger is acted on when a frame runs, not inside SetTrigger.
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Click");
    EXPECT_FALSE(anim->GetTrigger("Click")) << "the transition consumed the trigger";
    // 15 frames are 0.25 s into the state, exactly on the middle key.
    Frames(15);
    EXPECT_NEAR(finger->transform().localScale().x, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(anim->currentState(), "Idle") << "back to the default state after 0.5 s";
}

TEST_F(MediaComponents, MeshAndMaterialSwap) {
    MeshHandle small = Meshes::Add(Mesh::Box(Vec3(1)).Named("TruckSmall"));
    MeshHandle big = Meshes::Add(Mesh::Box(Vec3(2)).Named("TruckBig"));
    MaterialHandle locked = Materials::Add(Material::Colored("Locked", Vec4(0.5f, 0.5f, 0.5f, 1)));
    MaterialHandle unlocked = Materials::Add(Material::Colored("Unlocked", Vec4(1, 0, 0, 1)));
    auto* r = rt().CreateObject("Truck")->AddComponent<MeshRenderer>(small, locked);
    EXPECT_EQ(r->mesh(), small);
    EXPECT_EQ(r->sharedMaterial(), locked);
    r->SetMesh(big);
    r->SetMaterial(unlocked);
    EXPECT_EQ(r->mesh(), big);
    EXPECT_EQ(r->sharedMaterial(), unlocked);
    // SetMaterial swapped the material in its slot instead of adding a second one.
    EXPECT_EQ(r->sharedMaterials().size(), 1u);
    // Box takes full sizes and is centred on the origin, so size 2 reaches to 1.
    EXPECT_EQ(r->mesh()->boundsMax(), Vec3(1));
    // Registering a name again replaces the asset behind the same handle.
    EXPECT_EQ(Materials::Add(Material::Colored("Unlocked", Vec4(0, 1, 0, 1))), unlocked);
    EXPECT_EQ(r->sharedMaterial()->color, Vec4(0, 1, 0, 1));
    // The renderer is not told of the removal; its handle simply stops resolving.
    Meshes::Remove(big);
    EXPECT_FALSE(r->mesh()) << "a removed mesh reads as none";
}

TEST(MeshShapes, FacesPointOutwardWithFlatNormals) {
    // Scaling x by -1 reverses the winding of triangles, so the mirrored box passes only if Append
    // turns them back.
    const std::pair<const char*, Mesh> shapes[] = {
        {"box", Mesh::Box(Vec3(1, 2, 3))},
        {"cylinder", Mesh::Cylinder(0.5f, 2, 6)},
        {"cone", Mesh::Cone(1, 2, 5)},
        {"sphere", Mesh::Sphere(1, 8, 4)},
        {"roof", Mesh::Roof(Vec3(2, 1, 3))},
        {"wedge", Mesh::Wedge(Vec3(1, 1, 2))},
        {"mirrored box", Mesh().Append(Mesh::Box(), glm::scale(Mat4(1), Vec3(-1, 1, 1)))},
    };
    for (const auto& [name, m] : shapes) {
        ASSERT_GT(m.triangleCount(), 0) << name;
        ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
        ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
        // Every shape is convex: the mean of its corners lies strictly inside it.
        Vec3 centre(0);
        // Corners repeated between faces weight this mean, but any weighted mean of a convex
        // shape's corners still lies inside it.
        for (const Vec3& p : m.positions) centre += p / static_cast<float>(m.vertexCount());
        for (int t = 0; t < m.triangleCount(); ++t) {
            const Vec3& a = m.positions[m.indices[3 * t]];
            const Vec3& b = m.positions[m.indices[3 * t + 1]];
            const Vec3& c = m.positions[m.indices[3 * t + 2]];
            // The face direction comes from the index order alone, counter-clockwise seen from
            // outside, so the stored normals are checked against something independent.
            Vec3 face = glm::normalize(glm::cross(b - a, c - a));
            // All three corners must carry the face's own normal; normals smoothed across
            // neighbouring faces would fail here.
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(glm::dot(face, m.normals[m.indices[3 * t + k]]), 1.0f, 1e-4f)
                    << name << " triangle " << t;
            // The line from the centre to the triangle's middle must run the same way as its face,
            // which catches a shape whose winding and normals are both inverted.
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f)
                << name << " triangle " << t << " faces inward";
        }
    }
    // The plane is tested apart because it has no inside: its centre lies in its own face and the
    // outward test would give 0.
    Mesh plane = Mesh::Plane(Vec2(2, 4));
    EXPECT_EQ(plane.triangleCount(), 2);
    EXPECT_EQ(plane.normals[0], Vec3(0, 1, 0));
    EXPECT_EQ(Mesh::Box(Vec3(1, 2, 3)).boundsMax(), Vec3(0.5f, 1, 1.5f));
}

TEST_F(MediaComponents, VideoPlaysFramesAtItsRateAndReportsTheLoopPoint) {
    VideoClip clip;
    clip.name = "Promo";
    clip.frameRate = 10;
    clip.frames = {101, 102, 103, 104};
    VideoClipHandle h = VideoClips::Add(clip);
    for (bool looping : {false, true}) {
        SceneObject* o = rt().CreateObject("Screen");
        // Kept inactive until the clip, looping and subscription are set, so that playOnAwake
        // starts with all of them in place.
        o->SetActive(false);
        auto* v = o->AddComponent<VideoPlayer>();
        v->clip = h;
        v->isLooping = looping;
        int loops = 0;
        struct Counter {
            int* n;
            void Hit(VideoPlayer*) { ++*n; }
        } counter{&loops};
        v->loopPointReached.Subscribe(&counter, &Counter::Hit);
        // Preparing works on an inactive object and already shows the first picture.
        v->Prepare();
        EXPECT_TRUE(v->isPrepared());
        EXPECT_EQ(v->currentPicture(), 101);
        o->SetActive(true);  // playOnAwake
        EXPECT_TRUE(v->isPlaying());
        // At 10 pictures a second each one lasts 6 game frames, so this ends on index 1, picture
        // 102.
        Frames(6);
        EXPECT_EQ(v->frame(), 1);
        EXPECT_EQ(v->currentPicture(), 102);
        // 23 frames are 0.383 s, still inside the fourth and last picture.
        Frames(17);
        EXPECT_EQ(v->frame(), 3);
        EXPECT_EQ(loops, 0);
        Frames(1);  // 24 frames = 0.4 s, the clip's end
        EXPECT_EQ(loops, 1);
        EXPECT_EQ(v->isPlaying(), looping);
        // At the end a looping video wraps to the first picture, while the other stops and holds
        // its last one. The loop point is reported in both cases.
        EXPECT_EQ(v->frame(), looping ? 0 : 3);
        Frames(6);
        EXPECT_EQ(v->frame(), looping ? 1 : 3);
        // Stop rewinds to 0, also when the video had already ended on its last picture.
        v->Stop();
        EXPECT_EQ(v->frame(), 0);
        EXPECT_FALSE(v->isPlaying());
        // Destroyed inside the loop because the player is subscribed to a counter that goes out of
        // scope with this pass.
        Runtime::Get().DestroyImmediate(o);
    }
}
