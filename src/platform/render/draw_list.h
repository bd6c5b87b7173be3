// The frame as a backend-neutral draw list: what a device backend (GL, WebGL) submits and what
// headless tests inspect. Built once per frame from the live scene, in draw order:
//   for each enabled camera, lowest `depth` first: a view (clear colour, view-projection), its
//     opaque meshes (lit by the backend's fixed key light and ambient; every renderer of one mesh
//     and material colour drawn as instances of one command, in the order of its first renderer),
//     then blended 3D geometry
//     (particles as camera-facing billboards, line renderers as ribbons), depth-tested without
//     depth writes;
//   then every UI graphic, bottom-most first in the order the event system hit-tests touches:
//     screen-space ones without depth, world-space ones through their canvas's camera with depth
//     test and no depth write.
//   UI pieces that share a picture are drawn in one command where nothing drawn between them
//   overlaps them on screen (the same pixels, fewer draw calls).
// Hidden objects, disabled components, fully transparent graphics and graphics under a disabled
// canvas are left out. Building reuses the list's storage: a steady frame does not allocate.
//
// Units: vertex positions are world units (3D and world-space canvases) or screen pixels
// (screen-space canvases, drawn with the `screen` view); colours RGBA 0..1, straight alpha; UVs
// with v up (row 0 of a picture at v = 0).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/render/font.h"
#include "platform/ui/ui_order.h"

namespace platform {
class Graphic;
class Image;
}  // namespace platform

namespace platform::render {

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Vec4 color{1};
};

enum class DepthMode {
    Opaque,       // depth test and write (meshes)
    TestNoWrite,  // blended, behind-the-scene parts hidden (particles, lines, world-space UI)
    None,         // blended over everything (screen-space UI)
};

struct DrawView {
    Mat4 viewProjection{1};  // clip space of the runtime's cameras: left-handed, depth 0..1
    Vec4 clearColor{0, 0, 0, 1};
    bool clear = false;  // clear the colour before the view's first command (depth always is)
    Vec3 eye{0};         // camera position (world)
};

struct DrawCommand {
    enum class Kind { Mesh, Triangles };
    Kind kind = Kind::Triangles;
    DepthMode depth = DepthMode::None;
    int view = 0;  // index into DrawList::views
    // Mesh: the registered mesh and its version (a backend re-uploads when it changes), tinted by
    // `color` (the material colour), drawn `instanceCount` times, placed by the model matrices of
    // DrawList::instances from `firstInstance`; `model` is the first of them.
    uint32_t mesh = 0;
    uint32_t meshVersion = 0;
    int meshTriangles = 0;  // of one instance
    Mat4 model{1};
    Vec4 color{1};
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 1;
    // Triangles: `vertexCount` vertices of DrawList::vertices from `firstVertex`, three per
    // triangle, textured by `picture` (0: plain white) and its version.
    uint32_t picture = 0;
    uint32_t pictureVersion = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

struct DrawList {
    int width = 0, height = 0;  // screen pixels
    std::vector<DrawView> views;
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<Mat4> instances;  // model matrices of mesh commands (local to world)
    int screenView = -1;          // the view of screen-space UI (pixels, origin bottom-left)

    void Clear();
    int triangleCount() const;
};

// Builds the frame of the live scene into `out`.
void BuildDrawList(DrawList& out);

// Geometry of one image in its rectangle's local plane (z = 0), appended as triangles to `out`
// with `color`. Simple stretches the picture; Sliced keeps the picture's border (left, bottom,
// right, top, in picture pixels = rectangle units) unscaled, shrinking it proportionally when the
// rectangle is smaller than the borders; Filled cuts the picture by fillAmount (horizontal,
// vertical, or a radial sweep about the centre); preserveAspect fits the picture's aspect inside
// the rectangle, centred (simple and filled images).
void AppendImageGeometry(const Image& image, const Rect& rect, const Vec4& color,
                         std::vector<DrawVertex>& out);

// Glyph quads of a text in its rectangle, appended as triangles.
void AppendTextGeometry(const TextLayout& layout, const Vec4& color, std::vector<DrawVertex>& out);

}  // namespace platform::render
