/*
 * Checks the flat list of draw commands that BuildDrawList makes from the live scene: the order of
 * views and passes, what is left out, and how geometry is batched or instanced. A test sets up
 * cameras, renderers and canvases, runs a frame, then builds into the fixture's list. Commands
 * hold index ranges into the list's shared vertex and instance arrays, so the checks follow those
 * ranges to find what would be drawn. The last two tests look at either side of that: the version
 * numbers of replaced meshes, and the backend that receives a list each frame.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;
using namespace platform::render;

namespace {
using Kind = DrawCommand::Kind;

class DrawListTest : public testing_support::RuntimeTest {
  protected:
    // The camera stands at z = -10, clear of the meshes, which the tests here place on the z = 0
    // plane.
    Camera* MakeCamera(const std::string& name, int depth, const Vec4& clear) {
        SceneObject* o = rt().CreateObject(name);
        o->transform().SetPosition({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->depth = depth;
        cam->backgroundColor = clear;
        return cam;
    }
    // Repeated calls add the mesh under one name, which hands back the same handle each time, so
    // all boxes from this helper share a single mesh.
    MeshRenderer* MakeMesh(const std::string& name, const Vec3& at) {
        SceneObject* o = rt().CreateObject(name);
        o->transform().SetPosition(at);
        MeshHandle mesh = Meshes::Add(Mesh::Box().Named("TestBox"));
        MaterialHandle mat = Materials::Add(Material::Colored("TestRed", {1, 0, 0, 1}));
        return o->AddComponent<MeshRenderer>(mesh, mat);
    }
    // Vertex colours of the UI triangles in drawing order, one entry per graphic.
    std::vector<Vec4> UiColors() const {
        std::vector<Vec4> out;
        for (const DrawCommand& c : list.commands) {
            if (c.view != list.screenView && c.depth != DepthMode::TestNoWrite) continue;
            if (c.kind != Kind::Triangles || c.view != list.screenView) continue;
            // A plain image is one quad of six vertices in a single colour, so the first vertex of
            // each six stands for the graphic. A batch of four panels has 24 vertices and gives
            // the colours at offsets 0, 6, 12 and 18. A sliced image would give nine entries, so
            // this suits plain panels only.
            for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; i += 6)
                out.push_back(list.vertices[i].color);
        }
        return out;
    }
    DrawList list;
};

TEST_F(DrawListTest, CamerasInDepthOrderThenOpaqueThenBlendedThenScreenUi) {
    // Created in the reverse of their depth order, so that creation order alone could not give the
    // expected views.
    MakeCamera("Late", 5, {0, 0, 1, 1});
    MakeCamera("Early", -1, {0, 1, 0, 1});
    MakeMesh("Box", {0, 0, 0});
    auto* ps = rt().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    ps->Emit(3);
    auto* line = rt().CreateObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    ui::MakeImage(ui::MakeCanvas("Hud"), "Panel", {}, ui::kCenter, ui::kCenter, {0, 0}, {100, 100},
                  {1, 1, 1, 1});
    Frames(1);
    BuildDrawList(list);

    ASSERT_EQ(list.views.size(), 3u);  // two cameras and the screen
    // Green is the clear colour of "Early", whose depth of -1 sorts before 5.
    EXPECT_EQ(list.views[0].clearColor, Vec4(0, 1, 0, 1));
    EXPECT_TRUE(list.views[0].clear);
    EXPECT_FALSE(list.views[1].clear);  // a later camera draws over the earlier one
    EXPECT_EQ(list.screenView, 2);

    // Per view: the mesh, then blended particles and the ribbon; the screen UI comes last.
    std::vector<std::pair<int, DepthMode>> seen;
    for (const DrawCommand& c : list.commands) seen.emplace_back(c.view, c.depth);
    // Both cameras see the same three objects, hence the same three commands in views 0 and 1, and
    // one more for the panel in view 2. Comparing the whole sequence also catches a missing or
    // extra command.
    std::vector<std::pair<int, DepthMode>> want = {
        {0, DepthMode::Opaque}, {0, DepthMode::TestNoWrite}, {0, DepthMode::TestNoWrite},
        {1, DepthMode::Opaque}, {1, DepthMode::TestNoWrite}, {1, DepthMode::TestNoWrite},
        {2, DepthMode::None}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(list.commands[0].kind, Kind::Mesh);
    // Six faces of two triangles each.
    EXPECT_EQ(list.commands[0].meshTriangles, 12);
    EXPECT_EQ(list.commands[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(list.commands[1].vertexCount, 3u * 6u);  // three billboards
    EXPECT_EQ(list.commands[2].vertexCount, 2u * 6u);  // two ribbon segments
    // Each camera draws 12 box triangles, 6 for the three billboards and 4 for the two ribbon
    // segments, 22 in all. Two cameras make 44, and the panel's quad adds 2, giving 46.
    EXPECT_EQ(list.triangleCount(), 2 * (12 + 6 + 4) + 2);
}

TEST_F(DrawListTest, UiDrawsInTheReverseOfTouchOrder) {
    MakeCamera("Cam", 0, {0, 0, 0, 1});
    // Overlapping panels at the screen's centre: a canvas of higher order drawn first in the
    // hierarchy, siblings, and a child.
    Canvas* top = ui::MakeCanvas("Top", 5);
    Canvas* low = ui::MakeCanvas("Low", 0);
    // The red value is the panel's identity: it comes back both from the vertex colours and from
    // the touched graphics, so the two orders compare as lists of numbers. Without a parent object
    // the panel sits directly on the canvas.
    auto panel = [](Canvas* c, SceneObject* parent, const char* name, float r) {
        ui::ParentRef p = parent ? ui::ParentRef(parent) : ui::ParentRef(c);
        return ui::MakeImage(p, name, {}, ui::kCenter, ui::kCenter, {0, 0}, {200, 200},
                             {r, 0, 0, 1});
    };
    Image* a = panel(low, nullptr, "A", 0.1f);
    // Made before its parent's sibling B, the child must draw over A but under B.
    panel(low, a->gameObject(), "AChild", 0.2f);
    panel(low, nullptr, "B", 0.3f);
    panel(top, nullptr, "C", 0.4f);
    Frames(1);
    BuildDrawList(list);

    std::vector<float> drawn;
    for (const Vec4& c : UiColors()) drawn.push_back(c.x);
    std::vector<float> touched;
    // The point lies inside all four centred panels, so each of them is hit.
    for (const RaycastResult& r : EventSystem::RaycastAll({540, 960}))
        touched.push_back(r.graphic->color.x);
    // Touches are listed from the front, while drawing runs from the back, so one list has to be
    // turned round.
    std::reverse(touched.begin(), touched.end());
    // The order is also checked against fixed values, since two lists that were wrong in the same
    // way would still equal each other.
    EXPECT_EQ(drawn, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(drawn, touched);
    // Four plain panels in one view and depth mode batch into one call.
    EXPECT_EQ(std::count_if(list.commands.begin(), list.commands.end(),
                            [&](const DrawCommand& c) { return c.view == list.screenView; }),
              1);
}

TEST_F(DrawListTest, WorldSpaceCanvasDrawsThroughItsCameraWithDepthTest) {
    Camera* cam = MakeCamera("Cam", 0, {0, 0, 0, 1});
    cam->gameObject()->tag = "MainCamera";
    Canvas* panel = ui::MakeWorldCanvas("Panel", nullptr, {100, 100}, 0.01f);
    ui::MakeImage(panel, "Back", {}, ui::kCenter, ui::kCenter, {0, 0}, {100, 100}, {1, 1, 1, 1});
    Frames(1);
    BuildDrawList(list);
    // Stops here on a mismatch, because the lines below index the first command.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].view, 0);
    EXPECT_EQ(list.commands[0].depth, DepthMode::TestNoWrite);
    // World units: the 100-unit panel at scale 0.01 spans one unit.
    float minX = 1e9f, maxX = -1e9f;
    // Canvas scale is already applied to the vertex positions, so the width can be read from them
    // without any matrix.
    for (const DrawVertex& v : list.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(maxX - minX, 1.0f, 1e-4f);
}

TEST_F(DrawListTest, LeavesOutWhatIsHiddenDisabledOrInvisible) {
    MakeCamera("Cam", 0, {0, 0, 0, 1});
    Canvas* canvas = ui::MakeCanvas("Hud");
    Canvas* offCanvas = ui::MakeCanvas("OffHud");
    auto image = [&](Canvas* c, const char* name) {
        return ui::MakeImage(c, name, {}, ui::kCenter, ui::kCenter, {0, 0}, {10, 10}, {1, 1, 1, 1});
    };
    Image* shown = image(canvas, "Shown");
    image(canvas, "HiddenObject")->gameObject()->SetActive(false);
    // Three separate ways to hide an image: its object is inactive, its component is disabled, or
    // its alpha is zero.
    image(canvas, "Disabled")->SetEnabled(false);
    image(canvas, "Transparent")->SetAlpha(0);
    image(offCanvas, "UnderDisabledCanvas");
    // The image below this canvas stays enabled itself; only the canvas is switched off.
    offCanvas->SetEnabled(false);
    ui::MakeText(canvas, "Empty", "", ui::kCenter, ui::kCenter, {0, 0}, {10, 10});
    MakeMesh("ShownBox", {0, 0, 0});
    MakeMesh("HiddenBox", {0, 0, 0})->gameObject()->SetActive(false);
    MakeMesh("DisabledBox", {0, 0, 0})->SetEnabled(false);
    // An empty handle leaves an active, enabled renderer with nothing to draw.
    MakeMesh("NoMesh", {0, 0, 0})->SetMesh({});
    auto* ps = rt().CreateObject("HiddenSparks")->AddComponent<ParticleSystem>();
    // Emitted while the object is still active, so there are particles to leave out once it is
    // hidden.
    ps->Emit(4);
    ps->gameObject()->SetActive(false);
    // A ribbon needs two points for its first segment, so one point draws nothing.
    rt().CreateObject("OnePointLine")->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}});
    Frames(1);
    BuildDrawList(list);

    int meshes = 0;
    for (const DrawCommand& c : list.commands) meshes += c.kind == Kind::Mesh;
    EXPECT_EQ(meshes, 1);
    EXPECT_EQ(UiColors().size(), 1u);
    // One box and one image. The total also covers the hidden particles and the one-point line,
    // which the two counts above would not notice.
    EXPECT_EQ(list.commands.size(), 2u);
    (void)shown;
}

TEST_F(DrawListTest, RenderersOfOneMeshAndColourDrawAsInstancesOfOneCommand) {
    MakeCamera("Cam", 0, {0, 0, 0, 1});
    const MeshHandle box = Meshes::Add(Mesh::Box().Named("InstancedBox"));
    const MeshHandle cone = Meshes::Add(Mesh::Cone().Named("InstancedCone"));
    const MaterialHandle red = Materials::Add(Material::Colored("InstancedRed", {1, 0, 0, 1}));
    const MaterialHandle blue = Materials::Add(Material::Colored("InstancedBlue", {0, 0, 1, 1}));
    struct Placed {
        MeshHandle mesh;
        MaterialHandle material;
        float x;
        bool shown;
    };
    // The x position identifies each renderer. Meshes and colours are interleaved, so grouping has
    // to reach past neighbours, and the hidden box at x = 2 must leave no gap in its group.
    const Placed placed[] = {{box, red, 0, true}, {cone, red, 1, true}, {box, red, 2, false},
                             {box, red, 3, true}, {box, blue, 4, true}, {cone, red, 5, true},
                             {box, red, 6, true}};
    for (const Placed& p : placed) {
        SceneObject* o = rt().CreateObject("Placed");
        o->transform().SetPosition({p.x, 0, 0});
        o->AddComponent<MeshRenderer>(p.mesh, p.material);
        o->SetActive(p.shown);
    }
    Frames(1);
    BuildDrawList(list);

    // In the order of each group's first renderer, its shown renderers in their own order.
    struct Drawn {
        uint32_t mesh;
        Vec4 color;
        std::vector<float> xs;
        // Lets EXPECT_EQ compare whole vectors of groups, member by member.
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != Kind::Mesh) continue;
        Drawn d{c.mesh, c.color, {}};
        // Column 3 of a GLM matrix holds the translation, so its x is the place the renderer was
        // given. The at() call throws if a command's range runs past the instance array.
        for (uint32_t i = c.firstInstance; i < c.firstInstance + c.instanceCount; ++i)
            d.xs.push_back(list.instances.at(i)[3].x);
        EXPECT_EQ(c.model, list.instances.at(c.firstInstance));
        drawn.push_back(d);
    }
    // Red boxes come first because the renderer at x = 0 opens that group, then the cones from x =
    // 1, then the blue box from x = 4. Colour splits a group even when the mesh is the same.
    const std::vector<Drawn> want = {{box.id(), {1, 0, 0, 1}, {0, 3, 6}},
                                     {cone.id(), {1, 0, 0, 1}, {1, 5}},
                                     {box.id(), {0, 0, 1, 1}, {4}}};
    EXPECT_EQ(drawn, want);
    const int boxTriangles = box.get()->triangleCount();
    const int coneTriangles = cone.get()->triangleCount();
    // Four boxes are shown, three red and one blue, and two cones.
    EXPECT_EQ(list.triangleCount(), 4 * boxTriangles + 2 * coneTriangles);

    // A steady frame rebuilds the same list into the storage it has.
    const size_t instances = list.instances.size();
    // A build that appended instead of starting afresh would double the instance count.
    BuildDrawList(list);
    EXPECT_EQ(list.instances.size(), instances);
}

TEST_F(DrawListTest, MeshVersionRisesWhenTheMeshIsReplaced) {
    MeshHandle h = Meshes::Add(Mesh::Box().Named("VersionedBox"));
    uint32_t v1 = Meshes::Version(h);
    // Adding under a name in use replaces the contents behind the same handle, so the version is
    // what tells a holder of the handle that the mesh is different.
    EXPECT_EQ(Meshes::Add(Mesh::Cone().Named("VersionedBox")), h);
    EXPECT_GT(Meshes::Version(h), v1);
    uint32_t v2 = Meshes::Version(h);
    // Raises the version without another mesh being added.
    Meshes::MarkChanged(h);
    EXPECT_GT(Meshes::Version(h), v2);
}

// A backend that keeps what it was handed.
struct RecordingBackend : RenderBackend {
    int frames = 0;
    size_t commands = 0;
    void Submit(const DrawList& l) override {
        ++frames;
        // Keeps the count, not a reference, so nothing here depends on the list outliving the
        // call.
        commands = l.commands.size();
    }
};

TEST_F(DrawListTest, RendererHandsEveryFrameToItsBackendAndResetRestoresHeadless) {
    MakeCamera("Cam", 0, {0, 0, 0, 1});
    MakeMesh("Box", {0, 0, 0});
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which leaves the unique_ptr empty. It is read only until
    // Runtime::Reset, which puts a headless backend in place of this one.
    RecordingBackend* seen = backend.get();
    Renderer::SetBackend(std::move(backend));
    // The accessor gives null while another kind of backend is installed.
    EXPECT_EQ(Renderer::headless(), nullptr);
    Frames(3);
    EXPECT_EQ(seen->frames, 3);
    EXPECT_EQ(seen->commands, 1u);
    Runtime::Reset();
    ASSERT_NE(Renderer::headless(), nullptr);
    Frames(2);
    // Counts just the two frames since the reset, not the three before it.
    EXPECT_EQ(Renderer::headless()->submitted(), 2);
    EXPECT_TRUE(Renderer::lastList().commands.empty());  // headless builds nothing
}

}  // namespace
