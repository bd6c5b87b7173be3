#include "platform/render/texture_footprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace platform;
using namespace platform::render;

namespace {
// A phone's screen-space UI: 1080 x 1920 screen pixels onto the target.
Mat4 ScreenView() {
    return glm::ortho(0.0f, 1080.0f, 0.0f, 1920.0f, -1.0f, 1.0f);
}

// One list holding a quad (two triangles) with UVs 0..1 over `corners` (bottom-left, top-left,
// top-right, bottom-right), drawn with `viewProj`.
struct OneQuad {
    DrawList list;
    DrawCommand cmd;
    OneQuad(const Mat4& viewProj, const Vec3 (&corners)[4]) {
        list.views.push_back({});
        list.views[0].viewProjection = viewProj;
        const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k : {0, 1, 2, 0, 2, 3}) list.vertices.push_back({corners[k], uv[k], Vec4(1)});
        cmd.kind = DrawCommand::Kind::Triangles;
        cmd.view = 0;
        cmd.firstVertex = 0;
        cmd.vertexCount = 6;
        list.commands.push_back(cmd);
    }
    float Scale(int targetW, int targetH, int texW, int texH) const {
        return MaxTexelsPerPixel(list, cmd, targetW, targetH, texW, texH);
    }
};

OneQuad ScreenRect(Vec2 at, Vec2 size) {
    const Vec3 c[4] = {{at.x, at.y, 0},
                       {at.x, at.y + size.y, 0},
                       {at.x + size.x, at.y + size.y, 0},
                       {at.x + size.x, at.y, 0}};
    return OneQuad(ScreenView(), c);
}
}  // namespace

// Screen-space pictures: the scale is texels per target pixel along the worse axis, and only a
// picture drawn smaller than its texels wants a chain (the window draws the 1080-wide layout at
// its own resolution: 540 wide halves every picture).
TEST(TextureFootprint, ScreenSpacePicturesWantMipmapsOnlyWhenShrunk) {
    struct Case {
        const char* what;
        Vec2 at, size;
        int targetW, targetH, texW, texH;
        float scale;
        bool mipmaps;
    } cases[] = {
        {"1:1 at the phone's size", {100, 200}, {96, 96}, 1080, 1920, 96, 96, 1.0f, false},
        {"1:1 at an uneven place", {123.37f, 1701.81f}, {96, 96}, 1080, 1920, 96, 96, 1.0f, false},
        {"magnified twice", {0, 0}, {192, 192}, 1080, 1920, 96, 96, 0.5f, false},
        {"the half-size window", {100, 200}, {96, 96}, 540, 960, 96, 96, 2.0f, true},
        {"drawn at 94 of 96 texels", {10, 10}, {94, 94}, 1080, 1920, 96, 96, 96.0f / 94, true},
        {"squeezed on one axis only", {0, 0}, {192, 48}, 1080, 1920, 96, 96, 2.0f, true},
        {"a 1024-wide atlas at a quarter", {0, 0}, {256, 128}, 1080, 1920, 1024, 512, 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float scale = ScreenRect(c.at, c.size).Scale(c.targetW, c.targetH, c.texW, c.texH);
        EXPECT_NEAR(scale, c.scale, 1e-4f);
        EXPECT_EQ(NeedsMipmaps(scale), c.mipmaps);
    }
}

// A device may take the footprint's length as the sum of its texel steps: a picture turned on
// screen at its own size counts as shrunk by up to sqrt(2), so it gets a chain (too eager is
// safe, too late would change the picture).
TEST(TextureFootprint, TurnedPicturesCountTheLongestStep) {
    const float r = 96.0f / std::sqrt(2.0f);
    const Vec3 diamond[4] = {
        {500, 500, 0}, {500 - r, 500 + r, 0}, {500, 500 + 2 * r, 0}, {500 + r, 500 + r, 0}};
    const float scale = OneQuad(ScreenView(), diamond).Scale(1080, 1920, 96, 96);
    EXPECT_NEAR(scale, std::sqrt(2.0f), 1e-3f);
    EXPECT_TRUE(NeedsMipmaps(scale));
}

// What covers no pixel area says nothing; what is off the target is not drawn; what reaches
// behind the eye is taken as shrunk.
TEST(TextureFootprint, EmptyOffTargetAndBehindTheEye) {
    EXPECT_EQ(ScreenRect({0, 0}, {0, 0}).Scale(1080, 1920, 96, 96), 0.0f);
    EXPECT_EQ(ScreenRect({-500, 100}, {10, 10}).Scale(1080, 1920, 96, 96), 0.0f);  // left of it
    EXPECT_EQ(ScreenRect({100, 2000}, {10, 10}).Scale(1080, 1920, 96, 96), 0.0f);  // above it
    EXPECT_GT(ScreenRect({1075, 100}, {10, 10}).Scale(1080, 1920, 96, 96), 9.0f);  // half on it

    const Mat4 proj = glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.1f, 100.0f);
    const Vec3 through[4] = {{-1, -1, 1}, {-1, 1, 1}, {1, 1, -5}, {1, -1, -5}};
    EXPECT_TRUE(std::isinf(OneQuad(proj, through).Scale(1080, 1920, 96, 96)));

    OneQuad none = ScreenRect({0, 0}, {96, 96});
    none.cmd.vertexCount = 0;
    EXPECT_EQ(none.Scale(1080, 1920, 96, 96), 0.0f);
    none.cmd.view = 3;  // no such view
    none.cmd.vertexCount = 6;
    EXPECT_EQ(none.Scale(1080, 1920, 96, 96), 0.0f);
}

// World-space pictures through a perspective camera: the bound is never under the scale the
// device sees at any pixel of the triangle (sampled by finite steps), so a chain is never late.
TEST(TextureFootprint, PerspectiveBoundIsNeverUnderTheScaleAtAnyPixel) {
    const int tw = 1080, th = 1920, tex = 128;
    const Mat4 proj = glm::perspective(glm::radians(50.0f), 9.0f / 16.0f, 0.3f, 200.0f);
    const Mat4 eye = glm::lookAt(Vec3(0, 2, 8), Vec3(0, 0, 0), Vec3(0, 1, 0));
    const Mat4 viewProj = proj * eye;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3, 3), angle(-1.4f, 1.4f), size(0.3f, 4);
    int checked = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // A tilted square in the scene.
        const Mat4 model =
            glm::rotate(glm::rotate(glm::translate(Mat4(1), {pos(rng), pos(rng), pos(rng)}),
                                    angle(rng), Vec3(1, 0, 0)),
                        angle(rng), Vec3(0, 1, 0));
        const float s = size(rng);
        Vec3 c[4] = {{-s, -s, 0}, {-s, s, 0}, {s, s, 0}, {s, -s, 0}};
        for (Vec3& p : c) p = Vec3(model * Vec4(p, 1));
        const OneQuad q(viewProj, c);
        const float bound = q.Scale(tw, th, tex, tex);
        if (std::isinf(bound)) continue;

        // The device's view of the first triangle: screen point -> texel, perspective-correct.
        Vec2 px[3];
        float w[3];
        Vec2 tx[3];
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& v = q.list.vertices[static_cast<size_t>(k)];
            const Vec4 clip = viewProj * Vec4(v.position, 1);
            w[k] = clip.w;
            px[k] = (Vec2(clip.x, clip.y) / clip.w + 1.0f) * Vec2(tw * 0.5f, th * 0.5f);
            tx[k] = v.uv * float(tex);
        }
        auto outside = [&](auto off) { return off(px[0]) && off(px[1]) && off(px[2]); };
        if (outside([](Vec2 p) { return p.x < 0; }) || outside([&](Vec2 p) { return p.x > tw; }) ||
            outside([](Vec2 p) { return p.y < 0; }) || outside([&](Vec2 p) { return p.y > th; }))
            continue;  // off the target: not drawn, nothing to bound
        auto texel = [&](Vec2 p) {
            const Vec2 e1 = px[1] - px[0], e2 = px[2] - px[0], d = p - px[0];
            const float det = e1.x * e2.y - e1.y * e2.x;
            const float b1 = (d.x * e2.y - d.y * e2.x) / det, b2 = (e1.x * d.y - e1.y * d.x) / det;
            const float b[3] = {1 - b1 - b2, b1, b2};
            Vec2 num(0);
            float den = 0;
            for (int k = 0; k < 3; ++k) {
                num += b[k] * tx[k] / w[k];
                den += b[k] / w[k];
            }
            return num / den;
        };
        float seen = 0;
        for (float a = 0.02f; a < 1; a += 0.06f)
            for (float b = 0.02f; a + b < 0.98f; b += 0.06f) {
                const Vec2 p = px[0] + a * (px[1] - px[0]) + b * (px[2] - px[0]);
                const float h = 0.05f;
                const Vec2 dx = (texel(p + Vec2(h, 0)) - texel(p - Vec2(h, 0))) / (2 * h);
                const Vec2 dy = (texel(p + Vec2(0, h)) - texel(p - Vec2(0, h))) / (2 * h);
                seen = std::max(
                    {seen, std::abs(dx.x) + std::abs(dx.y), std::abs(dy.x) + std::abs(dy.y)});
            }
        EXPECT_GE(bound * 1.01f, seen) << "trial " << trial;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST(TextureFootprint, FullChainLevels) {
    EXPECT_EQ(FullMipLevels(1, 1), 1);
    EXPECT_EQ(FullMipLevels(0, 0), 1);
    EXPECT_EQ(FullMipLevels(2, 1), 2);
    EXPECT_EQ(FullMipLevels(96, 96), 7);
    EXPECT_EQ(FullMipLevels(1024, 512), 11);
    EXPECT_EQ(FullMipLevels(3, 1000), 10);
}
