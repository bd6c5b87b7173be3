/*
 * Draws one DrawList per Submit call with OpenGL ES 3. A frame goes into an offscreen target,
 * multisampled where the device allows it, then is resolved to a single-sample buffer and, if an
 * output is set, copied there before the present callback runs. Mesh buffers and textures are kept
 * in tables indexed by id and filled again when the version asked for differs. ReadPixels returns
 * what the last resolve left behind. The calls need the same GL context to be current, from
 * constructor to destructor.
 */
#include "platform/gl/gl_backend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>

#include "platform/media/mesh.h"
#include "platform/render/texture_footprint.h"
#include "platform/ui/picture.h"

namespace platform::gl {
namespace {
using render::DepthMode;
using render::DrawCommand;
using render::DrawList;
using render::DrawVertex;

// The mesh shader's per-instance attributes: a mat4 in four locations, then a mat3 in three.
constexpr unsigned kInstanceAttrib = 3;
// Together these fill locations 3 to 9, right after the three per-vertex attributes, and must
// agree with the layout numbers in kMeshVs.
constexpr unsigned kInstanceAttribs = 7;

// Clip space of the runtime (depth 0..1) to GL's (-1..1): z' = 2z - w.
const char* kMeshVs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// Per instance: local to world, and its normal matrix (the inverse transpose of its 3x3 part).
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uTint;
out vec4 vColor;
void main() {
    vec3 n = normalize(aNormalMatrix * aNormal);
    // A key light from above, front left, and an ambient share, so flat faces read as solid.
    vec3 toLight = normalize(vec3(-0.35, 0.85, -0.4));
    float light = 0.55 + 0.45 * max(dot(n, toLight), 0.0);
    vColor = vec4(aColor.rgb * uTint.rgb * light, aColor.a * uTint.a);
    vec4 p = uViewProj * aModel * vec4(aPosition, 1.0);
    p.z = 2.0 * p.z - p.w;
    gl_Position = p;
}
)";
// The light is already in the vertex colour, so nothing is left to compute per pixel.
const char* kColorFs = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";
// The depth remap is the mesh shader's, so both kinds of draw can share one depth buffer. With w =
// 1, a depth of 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
const char* kUiVs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec4 p = uViewProj * vec4(aPosition, 1.0);
    p.z = 2.0 * p.z - p.w;
    gl_Position = p;
}
)";
// Example: half-transparent red is stored as (0.5, 0, 0, 0.5); under a white vertex colour of
// alpha 0.5 it comes out as (0.25, 0, 0, 0.25), still premultiplied, which is what the blend
// function set in Submit expects.
const char* kUiFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // Textures hold premultiplied colour (filtering then never bleeds the colour of transparent
    // texels into edges); the vertex colour is straight alpha.
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(t.rgb * vColor.rgb * vColor.a, t.a * vColor.a);
}
)";

// Returns a shader the caller must delete, or 0 with the compiler's message in `error`. The
// message is cut to 511 characters, and the zeroed buffer keeps it a valid string even when GL
// writes nothing.
unsigned Compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("GL: a shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vs, const char* fs, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    // When the vertex shader fails, the fragment shader is not tried, so `error` keeps the first
    // failure.
    GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
    if (!f) {
        if (v) glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A deleted shader lives on while it is attached to a program, so from here on deleting the
    // program frees all three.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "GL: the shaders do not link";
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Each mode sets all four states, so the result does not depend on the mode before it. Only opaque
// draws write depth and drop back faces; the other two blend and show both sides.
void SetDepth(DepthMode mode) {
    switch (mode) {
        case DepthMode::Opaque:
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            break;
        case DepthMode::TestNoWrite:
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            break;
        case DepthMode::None:
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            break;
    }
}
}  // namespace

GlRenderBackend::GlRenderBackend() {
    meshProgram_ = Link(kMeshVs, kColorFs, error_);
    // Tried only after the mesh program links, so that error_ is not overwritten by a second
    // failure.
    if (meshProgram_) uiProgram_ = Link(kUiVs, kUiFs, error_);
    if (!ok()) return;
    meshViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
    meshTint_ = glGetUniformLocation(meshProgram_, "uTint");
    uiViewProj_ = glGetUniformLocation(uiProgram_, "uViewProj");
    uiTexture_ = glGetUniformLocation(uiProgram_, "uTexture");

    // No attribute pointers are set for this buffer here: they live in each mesh's vertex array
    // and are set again by Submit for every mesh draw.
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The vertex array remembers the buffer by name, so Submit may give streamVbo_ larger storage
    // later without setting these pointers again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    glBindVertexArray(0);

    // Stands in for the texture of triangles that have no picture: multiplying by white leaves the
    // vertex colour alone, so one UI shader serves both cases.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter reads mipmaps, and this texture has none; without this line it
    // would count as incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Four samples at most, fewer if the device offers fewer.
    samples_ = std::min(4, static_cast<int>(maxSamples));
    // FARMSTEAD_GL_SAMPLES=0 turns multisampling off (software rasterisers in CI pay a lot for it).
    if (const char* env = std::getenv("FARMSTEAD_GL_SAMPLES"); env && *env)
        samples_ = std::clamp(std::atoi(env), 0, samples_);
    // The ceiling for LimitSamples, taken after the environment's limit: a later call can lower
    // the count and raise it again, but never above this.
    deviceSamples_ = samples_;
    // GL keeps an error until it is read, so one check here covers all the set-up calls above.
    if (glGetError() != GL_NO_ERROR) error_ = "GL: the device refused the renderer's set-up";
}

// The tables may hold entries that were never filled, since they grow to the highest id asked for;
// hence the test of each name.
GlRenderBackend::~GlRenderBackend() {
    ReleaseTarget();
    for (MeshEntry& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
    for (TextureEntry& t : textures_)
        if (t.texture) glDeleteTextures(1, &t.texture);
    if (white_) glDeleteTextures(1, &white_);
    if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
}

// Only notes the values; they take effect at the next Submit, where a new size makes EnsureTarget
// build a new target. With a width or height of 0 or less, the frame is drawn at the list's own
// size and copied nowhere.
void GlRenderBackend::SetOutput(unsigned framebuffer, int width, int height) {
    output_ = framebuffer;
    outputWidth_ = width;
    outputHeight_ = height;
}

void GlRenderBackend::LimitSamples(int samples) {
    // With a ceiling of 4, asking for 8 gives 4 and asking for -1 gives 0. An unchanged count
    // returns early and keeps the target.
    const int wanted = std::clamp(samples, 0, deviceSamples_);
    if (wanted == samples_) return;
    samples_ = wanted;
    ReleaseTarget();  // made again at the next frame
}

void GlRenderBackend::ReleaseTarget() {
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (msColor_) glDeleteRenderbuffers(1, &msColor_);
    if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    // Zeroed names make a second call harmless, make EnsureTarget build anew, and make ReadPixels
    // return false until then.
    msFbo_ = msColor_ = msDepth_ = resolveFbo_ = resolveColor_ = 0;
    targetWidth_ = targetHeight_ = 0;
}

// Makes sure both the multisampled target and its resolve buffer exist at this size. On failure
// everything is released and false is returned; no size is recorded, so the next frame tries
// again.
bool GlRenderBackend::EnsureTarget(int width, int height) {
    if (width == targetWidth_ && height == targetHeight_ && msFbo_) return true;
    ReleaseTarget();
    // First the wanted sample count, then none. If samples_ is already 0, the first failure ends
    // the attempt.
    for (int samples : {samples_, 0}) {
        glGenFramebuffers(1, &msFbo_);
        glGenRenderbuffers(1, &msColor_);
        glGenRenderbuffers(1, &msDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            // Keeps the count that worked, so that a resize does not try the refused one again.
            samples_ = samples;
            break;
        }
        ReleaseTarget();
        if (samples == 0) return false;
    }
    // A multisampled buffer cannot be read with glReadPixels, and its resolve needs a destination
    // of the same format and rectangle, so the samples go into this plain buffer first.
    glGenFramebuffers(1, &resolveFbo_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        ReleaseTarget();
        return false;
    }
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

// Returns the mesh's GL buffers, uploading them on first use or when the version differs, or null
// when no mesh has this id. The pointer holds only until a later call grows the table.
const GlRenderBackend::MeshEntry* GlRenderBackend::MeshFor(uint32_t id, uint32_t version) {
    // The id is the index: asking for id 7 when there are 3 entries grows the table to 8.
    if (id >= meshes_.size()) meshes_.resize(id + 1);
    MeshEntry& e = meshes_[id];
    if (e.vao && e.version == version) return &e;
    const Mesh* mesh = Meshes::ById(id);
    if (!mesh) return nullptr;
    // One interleaved vertex is ten floats: position at byte 0, normal at 12, colour at 24, 40
    // bytes in all.
    struct V {
        float p[3], n[3], c[4];
    };
    std::vector<V> verts(mesh->positions.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vec3& p = mesh->positions[i];
        // Normals or colours may be missing or fewer than the positions: the rest point up and are
        // white.
        Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0, 1, 0);
        Vec4 c = i < mesh->colors.size() ? mesh->colors[i] : Vec4(1);
        verts[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.x, c.y, c.z, c.w}};
    }
    // A new version refills the same names; only the contents are replaced.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(),
                 GL_STATIC_DRAW);
    // The index buffer's binding is stored in the bound vertex array, so this must come after
    // e.vao is bound. It is why a draw needs to bind only the vertex array to find its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, p)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, n)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, c)));
    // The instance attributes advance once per instance; Submit points them at the frame's run.
    for (GLuint a = kInstanceAttrib; a < kInstanceAttrib + kInstanceAttribs; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    e.version = version;
    e.indexCount = static_cast<int>(mesh->indices.size());
    return &e;
}

// Returns the picture's texture, uploading it when it is new or its version differs. Null for id 0
// and for a missing or empty bitmap; Submit then draws with the white texture. As with MeshFor, a
// later call may move the entries.
GlRenderBackend::TextureEntry* GlRenderBackend::TextureFor(uint32_t id, uint32_t version) {
    if (id == 0) return nullptr;
    if (id >= textures_.size()) textures_.resize(id + 1);
    TextureEntry& e = textures_[id];
    if (e.texture && e.version == version) return &e;
    const Bitmap* b = PictureRegistry::Get(Picture{id});
    if (!b || b->empty()) return nullptr;
    if (!e.texture) glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pictures are straight alpha; the texture gets premultiplied colour (uploads only).
    upload_.assign(b->pixels().begin(), b->pixels().end());
    // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 25855 / 255 = 101, where
    // plain division would give 100. Alpha 255 leaves the colour unchanged and alpha 0 makes it
    // black.
    for (size_t i = 0; i + 3 < upload_.size(); i += 4) {
        unsigned a = upload_[i + 3];
        for (size_t k = 0; k < 3; ++k)
            upload_[i + k] = static_cast<uint8_t>((upload_[i + k] * a + 127) / 255);
    }
    // Times the GL call alone, without the premultiplying above.
    const auto uploadStart = std::chrono::steady_clock::now();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b->width(), b->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upload_.data());
    stats_.uploadSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - uploadStart).count();
    ++stats_.texturesUploaded;
    // Level 0 alone until a draw shrinks it (a changed picture's old chain is stale too). The
    // filter is already the chain's: with the highest level 0 it samples level 0 as GL_LINEAR
    // would, and a software rasteriser compiles no second sampler variant for such textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering at an edge would mix in texels from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    e.version = version;
    e.width = b->width();
    e.height = b->height();
    // The upload replaced level 0 only, so the chain must be built again when the new picture is
    // next drawn shrunk.
    e.mipmapped = false;
    return &e;
}

void GlRenderBackend::BuildMipmaps(TextureEntry& e) {
    glBindTexture(GL_TEXTURE_2D, e.texture);
    const auto start = std::chrono::steady_clock::now();
    // Must come before glGenerateMipmap, which stops at the highest level allowed; the upload left
    // that at 0, so no smaller level would be made. A full chain for 256x64 has nine levels, so
    // its last is 8.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    render::FullMipLevels(e.width, e.height) - 1);
    glGenerateMipmap(GL_TEXTURE_2D);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stats_.mipmapSeconds += seconds;
    // Counted in both figures: uploadSeconds already contains mipmapSeconds, so the two must not
    // be added together.
    stats_.uploadSeconds += seconds;
    ++stats_.texturesMipmapped;
    e.mipmapped = true;
}

void GlRenderBackend::Submit(const DrawList& list) {
    stats_ = {};
    const auto submitStart = std::chrono::steady_clock::now();
    // The figures are already reset here, so a skipped frame reports zeros. None of the early
    // returns reaches the present callback.
    if (!ok() || list.width <= 0 || list.height <= 0) return;
    // Clip space does not depend on the pixel count: the frame is drawn at the output's own
    // resolution (the window's framebuffer), or at the list's screen size when there is none.
    const bool toOutput = outputWidth_ > 0 && outputHeight_ > 0;
    const int tw = toOutput ? outputWidth_ : list.width;
    const int th = toOutput ? outputHeight_ : list.height;
    if (!EnsureTarget(tw, th)) {
        error_ =
            "GL: cannot make a frame target of " + std::to_string(tw) + "x" + std::to_string(th);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glViewport(0, 0, tw, th);
    // Triangles that run clockwise on screen are front faces. This matters only for opaque draws,
    // the one mode that culls.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied output of the UI shader
    glDepthFunc(GL_LEQUAL);

    // The frame's textures before its first draw: uploads, and mipmaps the first time a picture
    // is drawn shrunk (never before). Changing a texture that a draw already queued in this frame
    // reads would make the driver finish that draw (or copy the texture) first.
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Triangles) continue;
        // Used only within this pass of the loop, since the next lookup may grow the table; the
        // draw loop looks the texture up again.
        TextureEntry* t = TextureFor(c.picture, c.pictureVersion);
        if (t && !t->mipmapped &&
            render::NeedsMipmaps(render::MaxTexelsPerPixel(list, c, tw, th, t->width, t->height)))
            BuildMipmaps(*t);
    }

    // Every frame's vertices in one upload.
    size_t bytes = list.vertices.size() * sizeof(DrawVertex);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Storage at least doubles when it grows, so frames of slowly rising size seldom reallocate:
    // from 1000 bytes, a need of 1100 gives 2000, and a need of 5000 gives 5000.
    if (bytes > streamCapacity_) {
        streamCapacity_ = std::max(bytes, streamCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());
    // And every mesh instance's matrices in another.
    instanceData_.resize(list.instances.size());
    for (size_t i = 0; i < list.instances.size(); ++i) {
        const Mat4& model = list.instances[i];
        // The model matrix itself would tilt normals under uneven scale. For a scale of (2, 1, 1)
        // this gives (0.5, 1, 1), which keeps them at right angles to the surface; the shader
        // normalises the length.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        InstanceData& d = instanceData_[i];
        // glm stores columns one after another, so these 16 floats are four columns, one for each
        // attribute location.
        std::copy(&model[0][0], &model[0][0] + 16, d.model);
        std::copy(&normal[0][0], &normal[0][0] + 9, d.normal);
    }
    bytes = instanceData_.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());

    int currentView = -1;
    int startedViews = 0;  // views whose clears have run (UI may go back to an earlier one)
    unsigned program = 0;
    int depthState = -1;  // the DepthMode set last (state changes only when it changes)
    for (const DrawCommand& c : list.commands) {
        if (c.view != currentView) {
            // Start every view up to this one (views without commands still clear); UI going
            // back to an earlier camera's view does not clear it again.
            for (; startedViews <= c.view; ++startedViews) {
                // Example: if the first command is in view 0 and the next in view 2, this starts
                // 0, then 1 and 2 together. A later command back in view 0 finds startedViews at 3
                // and clears nothing.
                const int v = startedViews;
                const render::DrawView& view = list.views[static_cast<size_t>(v)];
                // glClear obeys the depth mask, so after a draw that turned it off the depth would
                // otherwise stay as it was.
                glDepthMask(GL_TRUE);
                if (view.clear) {
                    glClearColor(view.clearColor.x, view.clearColor.y, view.clearColor.z, 1.0f);
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                } else if (v != list.screenView) {
                    // A view that does not clear keeps the colours beneath it but starts with
                    // fresh depth, so earlier views cannot hide it. The screen view keeps both.
                    glClear(GL_DEPTH_BUFFER_BIT);
                }
            }
            currentView = c.view;
            // The view's matrix is sent only when a program is chosen, so forgetting the program
            // here is what gives the next draw the new view's matrix.
            program = 0;
            depthState = -1;  // the clears above changed the depth mask
        }
        const render::DrawView& view = list.views[static_cast<size_t>(c.view)];
        if (static_cast<int>(c.depth) != depthState) {
            SetDepth(c.depth);
            depthState = static_cast<int>(c.depth);
        }
        if (c.kind == DrawCommand::Kind::Mesh) {
            // May upload, which changes the bound vertex array and array buffer; both are
            // therefore bound after this call.
            const MeshEntry* m = MeshFor(c.mesh, c.meshVersion);
            if (!m || m->indexCount == 0) continue;
            if (program != meshProgram_) {
                program = meshProgram_;
                glUseProgram(program);
                glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, &view.viewProjection[0][0]);
            }
            // A command with no instances, or whose run goes past the end of the list, is skipped
            // and not counted as a draw.
            if (c.instanceCount == 0 || c.firstInstance + c.instanceCount > list.instances.size())
                continue;
            glUniform4fv(meshTint_, 1, &c.color[0]);
            glBindVertexArray(m->vao);
            // glVertexAttribPointer takes its buffer from this binding, so it must precede the two
            // loops below.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // ES 3.0 has no draw call that takes a first instance, so the run is chosen by moving
            // the attribute pointers to its first matrix. In the loops below, column 2 of the
            // model matrix starts 32 bytes in, and column 2 of the normal matrix 24 bytes in.
            const size_t at = c.firstInstance * sizeof(InstanceData);
            for (GLuint k = 0; k < 4; ++k)
                glVertexAttribPointer(kInstanceAttrib + k, 4, GL_FLOAT, GL_FALSE,
                                      sizeof(InstanceData),
                                      reinterpret_cast<void*>(at + offsetof(InstanceData, model) +
                                                              k * 4 * sizeof(float)));
            for (GLuint k = 0; k < 3; ++k)
                glVertexAttribPointer(kInstanceAttrib + 4 + k, 3, GL_FLOAT, GL_FALSE,
                                      sizeof(InstanceData),
                                      reinterpret_cast<void*>(at + offsetof(InstanceData, normal) +
                                                              k * 3 * sizeof(float)));
            glDrawElementsInstanced(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(c.instanceCount));
            // 36 indices drawn for 5 instances count as 60 triangles.
            stats_.triangles += m->indexCount / 3 * static_cast<int>(c.instanceCount);
        } else {
            if (program != uiProgram_) {
                program = uiProgram_;
                glUseProgram(program);
                glUniformMatrix4fv(uiViewProj_, 1, GL_FALSE, &view.viewProjection[0][0]);
                // The sampler uniform holds a texture unit number, so it has to match the
                // GL_TEXTURE0 made active below.
                glUniform1i(uiTexture_, 0);
            }
            const TextureEntry* t = TextureFor(c.picture, c.pictureVersion);  // made above
            const unsigned texture = t ? t->texture : white_;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            glBindVertexArray(streamVao_);
            // firstVertex counts from the start of the frame's shared vertex upload, which is why
            // streamVao_ serves every triangle command.
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex),
                         static_cast<GLsizei>(c.vertexCount));
            stats_.triangles += static_cast<int>(c.vertexCount / 3);
        }
        ++stats_.drawCalls;
    }
    // Without commands the loop never starts a view, and the target would still show the previous
    // frame. The first view's colour is used whether or not that view asks for a clear.
    if (currentView < 0 && !list.views.empty()) {  // nothing drawn: still clear
        const render::DrawView& view = list.views.front();
        glDepthMask(GL_TRUE);
        glClearColor(view.clearColor.x, view.clearColor.y, view.clearColor.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindVertexArray(0);

    // Resolve the samples, then copy to the output.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Both rectangles have the same size, so this averages samples without scaling. Without an
    // output the frame stops here, where ReadPixels can still fetch it.
    glBlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (toOutput) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output_);
        glBlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Taken before the present callback, so its time is not included. It measures the calls on
    // this thread; the GPU may still be working.
    stats_.submitSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - submitStart).count();
    if (present_) present_(presentUser_);
}

// Gives the last resolved frame as tightly packed RGBA bytes, bottom row first as GL delivers
// them; 640x480 takes 1,228,800 bytes. False before the first target exists or after it is
// released, with the arguments then untouched.
bool GlRenderBackend::ReadPixels(std::vector<uint8_t>& out, int& width, int& height) {
    if (!resolveFbo_) return false;
    width = targetWidth_;
    height = targetHeight_;
    out.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The size and buffer are already written at this point, so they mean something only when the
    // result is true.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform::gl
