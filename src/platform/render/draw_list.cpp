/*
 * Flattens the current scene into a list of views, draw commands, vertices and instance matrices.
 * Each enabled camera gets a view with its meshes, particles and lines; a pixel-space screen view
 * follows, and then the UI, sorted from bottom to top. Meshes are first collected in scratch
 * storage and grouped into instanced commands, while UI graphics are collected as pieces and
 * merged into batches by picture. The scratch storage is shared by these helpers, so a build must
 * finish before another starts.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform::render {
namespace {
constexpr float kPi = 3.14159265358979f;

// Scratch kept between frames so a steady frame does not allocate.
struct Scratch {
    std::vector<Camera*> cameras;
    struct UiItem {
        Graphic* graphic;
        Canvas* canvas;
        // Index into `keys`. An index stays valid when that vector grows while items are still
        // being collected, where a pointer would not.
        size_t key;
    };
    std::vector<UiItem> ui;
    // Grows but is not cleared between frames; BuildDrawList overwrites the entries from the front
    // and counts those in use.
    std::vector<UiOrderKey> keys;
    std::vector<DrawVertex> local;
    TextLayout text;
    // UI graphics as drawn, before batching: their command, vertices in `uiVertices`, and their
    // extent on screen (pixels) for the batching's overlap test.
    struct Piece {
        DrawCommand cmd;
        uint32_t first = 0, count = 0;
        Vec2 lo{0}, hi{0};
        // Index into `batches`, filled in by BatchPieces.
        size_t batch = 0;
    };
    std::vector<Piece> pieces;
    std::vector<DrawVertex> uiVertices;
    struct Batch {
        DrawCommand cmd;
        Vec2 lo{0}, hi{0};
    };
    std::vector<Batch> batches;
    // A view's opaque meshes as found, before they are grouped into instanced commands: the
    // command, its model matrix and the group (first command of the same mesh and colour).
    struct MeshItem {
        DrawCommand cmd;
        uint32_t group = 0;
    };
    std::vector<MeshItem> meshItems;
    std::vector<uint32_t> groupFirst;  // per group: the item that opened it
    std::vector<uint32_t> groupNext;   // per group: the next instance slot it fills
};
// One instance for the whole process, created on first use and never deleted.
Scratch& S() {
    static auto* s = new Scratch;
    return *s;
}

// Writes two triangles that share the diagonal from p0 to p1. An empty or inverted rectangle
// writes nothing, which lets callers pass collapsed slices without testing them.
void Quad(std::vector<DrawVertex>& out, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Vec4& color) {
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    DrawVertex a{{p0.x, p0.y, 0}, {uv0.x, uv0.y}, color};
    DrawVertex b{{p0.x, p1.y, 0}, {uv0.x, uv1.y}, color};
    DrawVertex c{{p1.x, p1.y, 0}, {uv1.x, uv1.y}, color};
    DrawVertex d{{p1.x, p0.y, 0}, {uv1.x, uv0.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The rectangle the picture occupies when its aspect is preserved.
Rect FitAspect(const Rect& r, Vec2 picture) {
    // Without a usable aspect ratio the rectangle is returned as it is, which also avoids dividing
    // by zero.
    if (picture.x <= 0 || picture.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float want = picture.x / picture.y;
    // The rectangle is too wide, so the height stays and the width shrinks around the middle: a
    // square picture in 200 x 100 becomes 100 x 100, shifted right by 50.
    if (r.width / r.height > want) {
        float w = r.height * want;
        return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
    }
    float h = r.width / want;
    return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
}

// Point on the boundary of the square [-1, 1]^2 in direction `angle` (radians).
Vec2 OnSquare(float angle) {
    Vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component puts that one at 1 or -1: 0 degrees gives (1, 0) and 45
    // degrees gives the corner (1, 1). Sine and cosine are never both zero, so the divisor is
    // positive.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Builds a fan of triangles around the centre, with a point at each corner the sweep passes so
// that the outline stays square. A quarter counter-clockwise from the bottom starts at -90
// degrees, passes the corner (1, -1) after 45 degrees and ends at (1, 0), giving two triangles.
void Radial(std::vector<DrawVertex>& out, const Rect& r, float amount, int origin, bool clockwise,
            const Vec4& color) {
    // Start directions: bottom, right, top, left.
    static constexpr float kStart[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 2 * kPi * amount * (clockwise ? -1.0f : 1.0f);
    auto emit = [&](Vec2 sq) {  // square point -> vertex
        // Maps [-1, 1] to [0, 1]. The same value places the vertex and samples the picture, so a
        // partial fill uncovers the picture without stretching it.
        Vec2 uv = sq * 0.5f + 0.5f;
        out.push_back({{r.x + uv.x * r.width, r.y + uv.y * r.height, 0}, uv, color});
    };
    Vec2 centre(0), prev = OnSquare(start);
    auto tri = [&](Vec2 next) {
        emit(centre);
        emit(prev);
        emit(next);
        prev = next;
    };
    // The square's corners the sweep passes, in sweep order (they lie at odd multiples of 45
    // degrees); `along` is how far past the start each one is, in the sweep's direction.
    float along[4];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        float d = (0.25f + 0.5f * static_cast<float>(i)) * kPi - start;
        if (clockwise) d = -d;
        // fmod keeps the sign of its input, so a full turn is added and the remainder taken again
        // to bring the angle into [0, 2 pi).
        d = std::fmod(std::fmod(d, 2 * kPi) + 2 * kPi, 2 * kPi);
        // Corners at or beyond the end are left out; the end point gets its own triangle after the
        // loop.
        if (d >= std::abs(sweep)) continue;
        int at = count++;  // insertion keeps them sorted
        for (; at > 0 && along[at - 1] > d; --at) along[at] = along[at - 1];
        along[at] = d;
    }
    for (int i = 0; i < count; ++i) tri(OnSquare(start + (clockwise ? -along[i] : along[i])));
    float end = start + sweep;
    tri(OnSquare(end));
}

Vec4 Mul(const Vec4& a, const Vec4& b) {
    return a * b;
}

// Adds the vertices and either extends the last command or pushes a new one. Only the last command
// is considered, so the draw order does not change.
void Append(DrawList& list, DrawCommand cmd, const std::vector<DrawVertex>& verts) {
    if (verts.empty()) return;
    cmd.firstVertex = static_cast<uint32_t>(list.vertices.size());
    cmd.vertexCount = static_cast<uint32_t>(verts.size());
    list.vertices.insert(list.vertices.end(), verts.begin(), verts.end());
    // Batch with the previous command when nothing but the vertices differ.
    if (!list.commands.empty()) {
        DrawCommand& last = list.commands.back();
        // The vertex ranges must also be adjacent, because a command covers a single unbroken run.
        if (last.kind == DrawCommand::Kind::Triangles && last.view == cmd.view &&
            last.depth == cmd.depth && last.picture == cmd.picture &&
            last.firstVertex + last.vertexCount == cmd.firstVertex) {
            last.vertexCount += cmd.vertexCount;
            return;
        }
    }
    list.commands.push_back(cmd);
}

// Local-plane geometry -> world (or screen pixels) by `m`.
void Transform(std::vector<DrawVertex>& verts, const Mat4& m) {
    for (DrawVertex& v : verts) v.position = Vec3(m * Vec4(v.position, 1));
}

// Made and registered on the first call, then shared by the particle systems that have no bitmap
// of their own.
Picture SoftDisc() {
    static Picture disc = [] {
        Bitmap b(32, 32);
        b.Fill(Shape::Circle({16, 16}, 15), Paint::Radial({16, 16}, 15, Vec4(1), Vec4(1, 1, 1, 0)));
        return PictureRegistry::Add("RenderSoftDisc", std::move(b));
    }();
    return disc;
}

// Draws each particle as a square spanned by the camera's right and up vectors, so it faces that
// view. The corners depend on the camera, which is why this runs once per view.
void AddParticles(DrawList& list, int view, const Camera& cam) {
    Scratch& s = S();
    Vec3 right = cam.transform().right(), up = cam.transform().up();
    Picture disc = SoftDisc();
    ParticleSystem::All().ForEach([&](ParticleSystem& ps) {
        if (!ps.isActiveAndEnabled() || ps.particleCount() == 0) return;
        s.local.clear();
        for (const Particle& p : ps.particles()) {
            if (p.color.w <= 0 || p.size <= 0) continue;
            Vec3 c = ps.WorldPosition(p);
            // `size` is the full edge length, so each corner lies half of it from the centre along
            // both axes.
            Vec3 rx = right * (p.size * 0.5f), uy = up * (p.size * 0.5f);
            DrawVertex a{c - rx - uy, {0, 0}, p.color}, b{c - rx + uy, {0, 1}, p.color},
                d{c + rx + uy, {1, 1}, p.color}, e{c + rx - uy, {1, 0}, p.color};
            s.local.insert(s.local.end(), {a, b, d, a, d, e});
        }
        DrawCommand cmd;
        cmd.depth = DepthMode::TestNoWrite;
        cmd.view = view;
        const Picture own{ps.pictureId};
        const Picture shown = own.bitmap() ? own : disc;
        cmd.picture = shown.id;
        cmd.pictureVersion = PictureRegistry::Version(shown);
        Append(list, cmd, s.local);
    });
}

// Draws each line as a flat ribbon turned towards the camera, with one quad per segment. Width and
// colour run from start to end by segment number, not by length travelled.
void AddLines(DrawList& list, int view, const Camera& cam) {
    Scratch& s = S();
    Vec3 eye = cam.transform().position();
    LineRenderer::All().ForEach([&](LineRenderer& lr) {
        int n = lr.positionCount();
        if (!lr.isActiveAndEnabled() || n < 2) return;
        Vec4 tint = lr.material ? lr.material->color : Vec4(1);
        s.local.clear();
        // A loop has one more segment, from the last point back to the first.
        int segments = lr.loop ? n : n - 1;
        // Wraps indices at both ends, as a loop needs: with 4 points, -1 becomes 3 and 4 becomes
        // 0. The inner sum is there because % gives a negative result for a negative index.
        auto pointAt = [&](int i) { return lr.WorldPosition(((i % n) + n) % n); };
        auto side = [&](int i, float t) {
            Vec3 p = pointAt(i);
            // The direction at a point is taken from its neighbours on both sides, so two segments
            // meeting there compute the same offset and join without a gap. At the ends of an open
            // line, the point itself stands in for the missing neighbour.
            Vec3 prev = (i > 0 || lr.loop) ? pointAt(i - 1) : p;
            Vec3 next = (i < n - 1 || lr.loop) ? pointAt(i + 1) : p;
            Vec3 tangent = next - prev;
            Vec3 across = glm::cross(tangent, p - eye);
            float len = glm::length(across);
            // The cross product vanishes when the line points straight at the eye or the
            // neighbouring points coincide; a fixed direction then avoids dividing by almost zero.
            across = len > 1e-6f ? across / len : Vec3(0, 1, 0);
            return across * (Lerp(lr.startWidth, lr.endWidth, t) * 0.5f);
        };
        for (int i = 0; i < segments; ++i) {
            float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
            Vec3 p0 = pointAt(i), p1 = pointAt(i + 1);
            Vec3 s0 = side(i, t0), s1 = side(i + 1, t1);
            Vec4 c0 = Mul(lr.startColor + (lr.endColor - lr.startColor) * t0, tint);
            Vec4 c1 = Mul(lr.startColor + (lr.endColor - lr.startColor) * t1, tint);
            DrawVertex a{p0 - s0, {t0, 0}, c0}, b{p0 + s0, {t0, 1}, c0}, c{p1 + s1, {t1, 1}, c1},
                d{p1 - s1, {t1, 0}, c1};
            s.local.insert(s.local.end(), {a, b, c, a, c, d});
        }
        DrawCommand cmd;
        cmd.depth = DepthMode::TestNoWrite;
        cmd.view = view;
        // No picture is set, so consecutive lines in the same view can merge into one command in
        // Append.
        Append(list, cmd, s.local);
    });
}
// The view is not compared, because AddMeshes empties the items after each view and so they all
// belong to one.
bool SameMesh(const DrawCommand& a, const DrawCommand& b) {
    return a.mesh == b.mesh && a.meshVersion == b.meshVersion && a.color == b.color;
}

// One command per mesh and colour, its renderers as instances in the order they were found, the
// commands in the order of their first renderer. Opaque meshes write depth without blending, so a
// pixel shows the nearest surface whatever the order they are drawn in: the same picture, fewer
// draw calls.
void AddMeshes(DrawList& list) {
    Scratch& s = S();
    s.groupFirst.clear();
    for (uint32_t i = 0; i < s.meshItems.size(); ++i) {
        Scratch::MeshItem& item = s.meshItems[i];
        uint32_t g = 0;
        // A linear search over the groups found so far, so the cost grows with the number of
        // different mesh and colour pairs.
        while (g < s.groupFirst.size() && !SameMesh(s.meshItems[s.groupFirst[g]].cmd, item.cmd))
            ++g;
        if (g == s.groupFirst.size()) s.groupFirst.push_back(i);
        item.group = g;
        DrawCommand& first = s.meshItems[s.groupFirst[g]].cmd;
        // Counts are kept on the item that opened the group, which does not count itself here. For
        // meshes A, B, A the groups open at items 0 and 1, and the third item raises the count on
        // item 0.
        if (i != s.groupFirst[g]) ++first.instanceCount;
    }
    // Each group's instances in one run of the list's matrices.
    s.groupNext.clear();
    // Starts behind the matrices of earlier views. With A, B, A in an empty list, A gets slots 0
    // and 1 and B gets slot 2.
    uint32_t next = static_cast<uint32_t>(list.instances.size());
    for (uint32_t first : s.groupFirst) {
        DrawCommand cmd = s.meshItems[first].cmd;
        cmd.firstInstance = next;
        s.groupNext.push_back(next);
        next += cmd.instanceCount;
        list.commands.push_back(cmd);
    }
    list.instances.resize(next);
    // groupNext now serves as a write position for each group, moving on with every matrix stored.
    for (const Scratch::MeshItem& item : s.meshItems)
        list.instances[s.groupNext[item.group]++] = item.cmd.model;
    // The next camera collects into the same vector and must find it empty.
    s.meshItems.clear();
}

// A UI graphic's geometry, kept aside with its extent on screen until BatchPieces orders it.
void AddPiece(const DrawList& list, const DrawCommand& cmd, const std::vector<DrawVertex>& verts) {
    if (verts.empty()) return;
    Scratch& s = S();
    Scratch::Piece p;
    p.cmd = cmd;
    p.first = static_cast<uint32_t>(s.uiVertices.size());
    p.count = static_cast<uint32_t>(verts.size());
    s.uiVertices.insert(s.uiVertices.end(), verts.begin(), verts.end());
    // Vertices of the screen view are already in pixels; those of a camera's view must be
    // projected first. Either way, the caller has to have transformed them.
    const bool pixels = cmd.view == list.screenView;
    const Mat4& vp = list.views[static_cast<size_t>(cmd.view)].viewProjection;
    const Vec2 screen(static_cast<float>(list.width), static_cast<float>(list.height));
    // Starts inverted, so the first vertex sets both corners.
    p.lo = Vec2(1e30f);
    p.hi = Vec2(-1e30f);
    for (const DrawVertex& v : verts) {
        Vec2 at(v.position);
        if (!pixels) {
            const Vec4 clip = vp * Vec4(v.position, 1);
            if (clip.w <= 1e-6f) {  // at or behind the eye: it may cover anything
                p.lo = Vec2(-1e30f);
                p.hi = Vec2(1e30f);
                break;
            }
            // Dividing by w gives [-1, 1], which is then scaled to pixels: 0 lands on 960 when the
            // screen is 1920 wide.
            at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
        }
        p.lo = glm::min(p.lo, at);
        p.hi = glm::max(p.hi, at);
    }
    // A margin for edge pixels and multisampling.
    p.lo -= Vec2(2);
    p.hi += Vec2(2);
    s.pieces.push_back(p);
}

// Rectangles that merely touch count as overlapping, which errs towards keeping the draw order.
bool Overlap(Vec2 aLo, Vec2 aHi, Vec2 bLo, Vec2 bHi) {
    return aLo.x <= bHi.x && bLo.x <= aHi.x && aLo.y <= bHi.y && bLo.y <= aHi.y;
}

// Fewer draw calls, the same pixels: a UI piece joins the latest earlier batch of its picture
// (same view and depth mode) when no batch drawn in between overlaps it on screen, since pieces
// that do not overlap can be drawn in either order (they blend over nothing of each other, and
// UI writes no depth). Anything else keeps the draw order: a piece never moves past one it
// overlaps, nor into another view.
void BatchPieces(DrawList& list) {
    Scratch& s = S();
    s.batches.clear();
    for (Scratch::Piece& p : s.pieces) {
        // The value one past the last batch means that none was found and a new one is needed.
        size_t joined = s.batches.size();
        // Searches backwards from the newest batch. With pieces of pictures 1, 2, 1, the third
        // joins the first batch if it misses the second on screen; if it overlaps the second, the
        // search stops and it opens a third batch.
        for (size_t b = s.batches.size(); b-- > 0;) {
            Scratch::Batch& batch = s.batches[b];
            if (batch.cmd.view != p.cmd.view || batch.cmd.depth != p.cmd.depth) break;
            // Tested before the overlap: a piece may cover others in the batch it joins, since its
            // vertices are added after theirs.
            if (batch.cmd.picture == p.cmd.picture) {
                joined = b;
                break;
            }
            if (Overlap(batch.lo, batch.hi, p.lo, p.hi)) break;
        }
        if (joined == s.batches.size()) {
            s.batches.push_back({p.cmd, p.lo, p.hi});
        } else {
            // The extent must grow with each piece, or later pieces could be moved past one they
            // overlap. It is a bounding box, so a false overlap costs a draw call but not the
            // right order.
            s.batches[joined].lo = glm::min(s.batches[joined].lo, p.lo);
            s.batches[joined].hi = glm::max(s.batches[joined].hi, p.hi);
        }
        p.batch = joined;
    }
    for (size_t b = 0; b < s.batches.size(); ++b) {
        DrawCommand cmd = s.batches[b].cmd;
        cmd.firstVertex = static_cast<uint32_t>(list.vertices.size());
        // Scanning the pieces in their original order keeps the drawing order inside each batch
        // and puts its vertices in one run.
        for (const Scratch::Piece& p : s.pieces)
            if (p.batch == b)
                list.vertices.insert(list.vertices.end(), s.uiVertices.begin() + p.first,
                                     s.uiVertices.begin() + p.first + p.count);
        cmd.vertexCount = static_cast<uint32_t>(list.vertices.size()) - cmd.firstVertex;
        list.commands.push_back(cmd);
    }
    // AddPiece appends to both vectors, so they must be empty before the next build.
    s.pieces.clear();
    s.uiVertices.clear();
}
}  // namespace

// Clearing a vector keeps its capacity, so refilling the list with a similar scene needs few or no
// allocations.
void DrawList::Clear() {
    views.clear();
    commands.clear();
    vertices.clear();
    instances.clear();
    screenView = -1;
}

int DrawList::triangleCount() const {
    int n = 0;
    // A mesh command counts its triangles once per instance; other commands use three vertices per
    // triangle.
    for (const DrawCommand& c : commands)
        n += c.kind == DrawCommand::Kind::Mesh ? c.meshTriangles * static_cast<int>(c.instanceCount)
                                               : static_cast<int>(c.vertexCount / 3);
    return n;
}

void AppendImageGeometry(const Image& image, const Rect& rect, const Vec4& color,
                         std::vector<DrawVertex>& out) {
    Vec2 pic = image.picture.size();
    switch (image.type) {
        case ImageType::Simple: {
            Rect r = image.preserveAspect ? FitAspect(rect, pic) : rect;
            Quad(out, r.min(), r.max(), Vec2(0), Vec2(1), color);
            return;
        }
        case ImageType::Sliced: {
            Vec4 b = PictureRegistry::Border(image.picture);  // left, bottom, right, top
            // With no border or no picture size there is nothing to slice, and the divisions by
            // the size below need it to be positive.
            if (pic.x <= 0 || pic.y <= 0 || b == Vec4(0)) {
                Quad(out, rect.min(), rect.max(), Vec2(0), Vec2(1), color);
                return;
            }
            // Borders that do not fit are shrunk together: 30 + 30 in a width of 40 gives a scale
            // of 2/3, so each side takes 20 and the middle column shrinks to nothing.
            float sx = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
            float sy = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
            float xs[4] = {rect.x, rect.x + b.x * sx, rect.xMax() - b.z * sx, rect.xMax()};
            float ys[4] = {rect.y, rect.y + b.y * sy, rect.yMax() - b.w * sy, rect.yMax()};
            // Texture positions use the unscaled borders, so shrunken corners still show the whole
            // border area. A border of 16 in a 64-pixel picture puts the cuts at 0.25 and 0.75.
            float us[4] = {0, b.x / pic.x, 1 - b.z / pic.x, 1};
            float vs[4] = {0, b.y / pic.y, 1 - b.w / pic.y, 1};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    Quad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, color);
            return;
        }
        case ImageType::Filled: {
            Rect r = image.preserveAspect ? FitAspect(rect, pic) : rect;
            float f = Clamp01(image.fillAmount());
            if (f <= 0) return;
            int origin = static_cast<int>(image.fillOrigin);
            switch (image.fillMethod) {
                case FillMethod::Horizontal:
                    // Origin 0 fills from the left, any other from the right. The picture is
                    // cropped along with the rectangle: a quarter from the right shows u from 0.75
                    // to 1.
                    if (origin == 0)
                        Quad(out, r.min(), {r.x + r.width * f, r.yMax()}, Vec2(0), {f, 1}, color);
                    else
                        Quad(out, {r.xMax() - r.width * f, r.y}, r.max(), {1 - f, 0}, Vec2(1),
                             color);
                    return;
                case FillMethod::Vertical:
                    if (origin == 0)
                        Quad(out, r.min(), {r.xMax(), r.y + r.height * f}, Vec2(0), {1, f}, color);
                    else
                        Quad(out, {r.x, r.yMax() - r.height * f}, r.max(), {0, 1 - f}, Vec2(1),
                             color);
                    return;
                case FillMethod::Radial360:
                    // A full circle is the whole rectangle, so two triangles do instead of a fan.
                    if (f >= 1)
                        Quad(out, r.min(), r.max(), Vec2(0), Vec2(1), color);
                    else
                        Radial(out, r, f, origin, image.fillClockwise, color);
                    return;
            }
        }
    }
}

void AppendTextGeometry(const TextLayout& layout, const Vec4& color, std::vector<DrawVertex>& out) {
    for (const GlyphQuad& g : layout.glyphs) Quad(out, g.min, g.max, g.uvMin, g.uvMax, color);
}

// The order matters: camera views come first, then the screen view, whose index the UI needs, and
// last the UI itself. World-space UI therefore gets commands after all scene commands, though it
// carries the index of its camera's view.
void BuildDrawList(DrawList& list) {
    Scratch& s = S();
    list.Clear();
    list.width = Screen::width();
    list.height = Screen::height();

    // Cameras, lowest depth first (ties: the order they were enabled).
    // (An insertion sort: stable without the scratch buffer std::stable_sort allocates.)
    s.cameras.clear();
    for (Camera* cam : Camera::all()) {
        s.cameras.push_back(cam);
        // The strict comparison leaves cameras of equal depth in the order they were met.
        for (size_t i = s.cameras.size() - 1; i > 0 && s.cameras[i - 1]->depth > cam->depth; --i)
            std::swap(s.cameras[i - 1], s.cameras[i]);
    }
    for (Camera* cam : s.cameras) {
        // A disabled camera makes no view, so positions in `cameras` and in `views` can differ.
        if (!cam->isActiveAndEnabled()) continue;
        int view = static_cast<int>(list.views.size());
        DrawView v;
        v.viewProjection = cam->projectionMatrix() * cam->viewMatrix();
        v.clearColor = cam->backgroundColor;
        // Only the first view clears; later cameras draw over what is already there.
        v.clear = view == 0;
        v.eye = cam->transform().position();
        list.views.push_back(v);

        MeshRenderer::All().ForEach([&](MeshRenderer& mr) {
            if (!mr.isActiveAndEnabled()) return;
            MeshHandle h = mr.mesh();
            const Mesh* mesh = h.get();
            if (!mesh || mesh->triangleCount() == 0) return;
            MaterialHandle mat = mr.sharedMaterial();
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Mesh;
            cmd.depth = DepthMode::Opaque;
            cmd.view = view;
            cmd.mesh = h.id();
            cmd.meshVersion = Meshes::Version(h);
            cmd.meshTriangles = mesh->triangleCount();
            cmd.model = mr.transform().localToWorld();
            cmd.color = mat ? mat->color : Vec4(1);
            // Meshes are drawn without blending, so one with zero alpha has to be left out here to
            // be invisible.
            if (cmd.color.w <= 0) return;
            s.meshItems.push_back({cmd});
        });
        // Opaque meshes go first because particles and lines test depth without writing it, and
        // need the mesh depths in place to be hidden behind them.
        AddMeshes(list);
        AddParticles(list, view, *cam);
        AddLines(list, view, *cam);
    }

    // The screen view: pixels, origin bottom-left, depth unused.
    DrawView screen;
    float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    screen.viewProjection = Mat4(1);
    // Maps pixels to clip space: x = 0 goes to -1 and x = w goes to 1. The -1 offsets sit in the
    // fourth column.
    screen.viewProjection[0][0] = 2 / w;
    screen.viewProjection[1][1] = 2 / h;
    screen.viewProjection[3][0] = -1;
    screen.viewProjection[3][1] = -1;
    // The screen view clears only when no camera view exists to do so.
    screen.clear = list.views.empty();
    screen.clearColor = Vec4(0, 0, 0, 1);
    list.screenView = static_cast<int>(list.views.size());
    list.views.push_back(screen);

    // UI, bottom-most first.
    s.ui.clear();
    size_t used = 0;
    for (Graphic* g : Graphic::all()) {
        if (!g->isActiveAndEnabled() || g->color.w <= 0 || !g->rectTransform()) continue;
        Canvas* canvas = ShowingCanvas(g->gameObject());
        if (!canvas) continue;
        // Adds an entry only when every existing one is in use this frame.
        if (used == s.keys.size()) s.keys.emplace_back();
        MakeUiOrderKey(*canvas, g->gameObject(), s.keys[used]);
        s.ui.push_back({g, canvas, used++});
    }
    std::sort(s.ui.begin(), s.ui.end(), [&](const Scratch::UiItem& a, const Scratch::UiItem& b) {
        // The arguments are swapped so that the lower graphic sorts first and is painted over by
        // those above it.
        return UiAbove(s.keys[b.key], s.keys[a.key]);
    });
    for (const Scratch::UiItem& item : s.ui) {
        Graphic* g = item.graphic;
        DrawCommand cmd;
        if (item.canvas->screenSpace()) {
            cmd.view = list.screenView;
            cmd.depth = DepthMode::None;
        } else {
            Camera* cam = item.canvas->eventCamera();
            auto it = std::find(s.cameras.begin(), s.cameras.end(), cam);
            // Without a camera among those gathered above, a world-space canvas has no view to be
            // drawn in.
            if (!cam || it == s.cameras.end()) continue;
            // The view of that camera: cameras that were skipped made none.
            int view = 0;
            for (auto c = s.cameras.begin(); c != it; ++c) view += (*c)->isActiveAndEnabled();
            cmd.view = view;
            // Meshes in front hide world-space UI, but the UI leaves no depth behind that could
            // hide what is drawn after it.
            cmd.depth = DepthMode::TestNoWrite;
        }
        RectTransform* rt = g->rectTransform();
        Rect rect = rt->rect();
        s.local.clear();
        if (auto* image = ComponentCast<Image>(g)) {
            AppendImageGeometry(*image, rect, image->color, s.local);
            // Images without a bitmap share id 0, so they can be batched together.
            cmd.picture = image->picture.bitmap() ? image->picture.id : 0;
        } else if (auto* text = ComponentCast<Text>(g)) {
            if (text->text.empty()) continue;
            Font& font = Font::Get(text->bold);
            if (!font.loaded()) continue;
            font.Layout(text->text, DrawnFontSize(*text), rect, text->alignment, s.text);
            AppendTextGeometry(s.text, text->color, s.local);
            cmd.picture = font.atlas().id;
        } else {
            // Any other kind of graphic is drawn as a plain rectangle in its own colour.
            Quad(s.local, rect.min(), rect.max(), Vec2(0), Vec2(1), g->color);
        }
        cmd.pictureVersion = PictureRegistry::Version(Picture{cmd.picture});
        // The geometry was built in the rectangle's local plane. It must be transformed before
        // AddPiece, which measures the screen extent from these positions.
        Transform(s.local, rt->transform().localToWorld());
        AddPiece(list, cmd, s.local);
    }
    // Runs once all pieces are in, as they must be in bottom-to-top order for the overlap test to
    // hold.
    BatchPieces(list);
}

}  // namespace platform::render
