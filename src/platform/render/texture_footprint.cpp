#include "platform/render/texture_footprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::render {
namespace {
// At or under this clip w a vertex counts as on or behind the eye plane.
constexpr float kMinClipW = 1e-6f;

struct Projected {
    Vec2 pixel;  // target pixels
    float w;     // clip w
    Vec2 texel;  // texture pixels
};

// The perspective bound of one triangle (see MaxTexelsPerPixel): `e1`, `e2` its edges from the
// first vertex in pixels, `det` their cross product.
float PerspectiveBound(const Projected (&p)[3], Vec2 e1, Vec2 e2, float det) {
    // Screen gradient of a value given at the three vertices (affine over the triangle).
    auto gradient = [&](float g0, float g1, float g2) {
        const float d1 = g1 - g0, d2 = g2 - g0;
        return Vec2((e2.y * d1 - e1.y * d2) / det, (e1.x * d2 - e2.x * d1) / det);
    };
    // Perspective: r = 1/w and q = texel/w are affine on screen, texel = q / r, so
    // d(texel)/dx = (qx r - q rx) / r^2. The numerator is affine too (largest at a vertex) and
    // r^2 smallest at a vertex: their ratio bounds the derivative over the whole triangle.
    // Orthographic views have r = 1 and rx = 0: the affine Jacobian, exactly.
    float r[3], qu[3], qv[3], deepest = 0;
    for (int k = 0; k < 3; ++k) {
        r[k] = 1.0f / p[k].w;
        qu[k] = p[k].texel.x * r[k];
        qv[k] = p[k].texel.y * r[k];
        deepest = std::max(deepest, p[k].w);
    }
    const Vec2 gr = gradient(r[0], r[1], r[2]);
    const Vec2 gu = gradient(qu[0], qu[1], qu[2]);
    const Vec2 gv = gradient(qv[0], qv[1], qv[2]);
    float ux = 0, uy = 0, vx = 0, vy = 0;  // the numerators' largest sizes
    for (int k = 0; k < 3; ++k) {
        ux = std::max(ux, std::abs(gu.x * r[k] - qu[k] * gr.x));
        uy = std::max(uy, std::abs(gu.y * r[k] - qu[k] * gr.y));
        vx = std::max(vx, std::abs(gv.x * r[k] - qv[k] * gr.x));
        vy = std::max(vy, std::abs(gv.y * r[k] - qv[k] * gr.y));
    }
    return std::max(ux + vx, uy + vy) * deepest * deepest;
}
}  // namespace

float MaxTexelsPerPixel(const DrawList& list, const DrawCommand& command, int targetWidth,
                        int targetHeight, int textureWidth, int textureHeight) {
    if (command.kind != DrawCommand::Kind::Triangles || command.view < 0 ||
        static_cast<size_t>(command.view) >= list.views.size())
        return 0;
    const Mat4& viewProj = list.views[static_cast<size_t>(command.view)].viewProjection;
    const Vec2 half(0.5f * static_cast<float>(targetWidth),
                    0.5f * static_cast<float>(targetHeight));
    const Vec2 texels(static_cast<float>(textureWidth), static_cast<float>(textureHeight));
    const size_t end =
        std::min<size_t>(list.vertices.size(), size_t{command.firstVertex} + command.vertexCount);
    // Orthographic views (every screen-space canvas) have w = 1: the pixel is an affine function
    // of the position, and each triangle's Jacobian is exact and cheap.
    const bool affine =
        viewProj[0][3] == 0 && viewProj[1][3] == 0 && viewProj[2][3] == 0 && viewProj[3][3] == 1;
    const Vec3 rowX = Vec3(viewProj[0][0], viewProj[1][0], viewProj[2][0]) * half.x;
    const Vec3 rowY = Vec3(viewProj[0][1], viewProj[1][1], viewProj[2][1]) * half.y;
    const Vec2 offset = (Vec2(viewProj[3][0], viewProj[3][1]) + 1.0f) * half;
    float most = 0;
    for (size_t i = command.firstVertex; i + 3 <= end; i += 3) {
        Projected p[3];
        bool left = true, right = true, below = true, above = true;  // all three outside that edge
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& v = list.vertices[i + static_cast<size_t>(k)];
            if (affine) {
                p[k] = {Vec2(glm::dot(rowX, v.position), glm::dot(rowY, v.position)) + offset, 1,
                        v.uv * texels};
            } else {
                const Vec4 clip = viewProj * Vec4(v.position, 1);
                if (!(clip.w > kMinClipW)) return std::numeric_limits<float>::infinity();
                p[k] = {(Vec2(clip.x, clip.y) / clip.w + 1.0f) * half, clip.w, v.uv * texels};
            }
            left = left && p[k].pixel.x < 0;
            right = right && p[k].pixel.x > 2 * half.x;
            below = below && p[k].pixel.y < 0;
            above = above && p[k].pixel.y > 2 * half.y;
        }
        if (left || right || below || above) continue;  // off the target: draws nothing
        const Vec2 e1 = p[1].pixel - p[0].pixel, e2 = p[2].pixel - p[0].pixel;
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (det == 0 || !std::isfinite(det)) continue;
        float scale = 0;
        if (affine) {
            const Vec2 f1 = p[1].texel - p[0].texel, f2 = p[2].texel - p[0].texel;
            const Vec2 dx = (f1 * e2.y - f2 * e1.y) / det, dy = (f2 * e1.x - f1 * e2.x) / det;
            scale = std::max(std::abs(dx.x) + std::abs(dx.y), std::abs(dy.x) + std::abs(dy.y));
        } else {
            scale = PerspectiveBound(p, e1, e2, det);
        }
        if (!std::isfinite(scale)) return std::numeric_limits<float>::infinity();
        most = std::max(most, scale);
    }
    return most;
}

int FullMipLevels(int width, int height) {
    int side = std::max({width, height, 1}), levels = 1;
    while (side > 1) {
        side >>= 1;
        ++levels;
    }
    return levels;
}

}  // namespace platform::render
