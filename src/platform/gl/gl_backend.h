// The OpenGL ES 3 backend of the renderer (the same shaders serve WebGL2). Needs a current GLES 3
// context when constructed and whenever it draws; it never creates one (the window app or the
// screenshot tool does).
//
// Device objects are cached by mesh and picture id and re-uploaded when their version changes;
// per-frame vertices go into one growing stream buffer, and the mesh instances' matrices into
// another (each mesh command draws all its instances in one call), so a steady frame allocates
// nothing. A picture's texture gets its mip chain only once a frame draws it shrunk
// (texture_footprint.h); a frame's uploads and chains are all made before its first draw.
// Conventions: the runtime's clip space is left-handed with depth 0..1, so the vertex shaders map
// z to GL's -1..1 (z' = 2z - w); mesh faces wind clockwise seen from outside (glFrontFace(GL_CW),
// back faces culled); pictures are straight alpha, bottom row first, and are uploaded
// premultiplied so filtering keeps edges clean; blending composes straight-alpha colours over the
// frame as straight-alpha blending would. Meshes get a fixed key
// light and ambient (the scenes have no lights).
//
// Frames are drawn into an offscreen target (4x multisampled when the device allows) of the
// output framebuffer's size, which the owner names with SetOutput, and then copied there; with no
// output (the screenshot tool) the target has the list's screen size and is only read back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace platform::gl {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // Seconds of the last Submit: all of it up to the present, and of that the driver's texture
    // uploads (glTexImage2D and mipmaps; the premultiplying before them is ours).
    double submitSeconds = 0;
    double uploadSeconds = 0;
    double mipmapSeconds = 0;   // of the uploads, building mipmaps
    int texturesUploaded = 0;   // pictures uploaded (level 0) in the last Submit
    int texturesMipmapped = 0;  // mip chains built in the last Submit
};

class GlRenderBackend : public render::RenderBackend {
  public:
    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // False (with `error()` saying why) when the shaders or targets could not be made.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The framebuffer frames end up in (0: the window's) and its size in pixels.
    void SetOutput(unsigned framebuffer, int width, int height);
    void Submit(const render::DrawList& list) override;
    // Called after each submitted frame (the window presents it).
    void SetPresent(void (*present)(void* user), void* user) {
        present_ = present;
        presentUser_ = user;
    }

    // RGBA8 pixels of the last frame, rows bottom first (width * height * 4 bytes).
    bool ReadPixels(std::vector<uint8_t>& out, int& width, int& height);
    const FrameStats& stats() const { return stats_; }
    int samples() const { return samples_; }
    // At most this many samples for the offscreen target from the next frame on, within what the
    // device and FARMSTEAD_GL_SAMPLES allow (the browser build picks fewer for larger screens).
    void LimitSamples(int samples);

  private:
    struct MeshEntry {
        unsigned vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0;
        int indexCount = 0;
    };
    // A picture's texture: level 0 as uploaded, its mip chain only once a command draws it
    // shrunk (see render/texture_footprint.h); until then it is filtered from level 0 alone.
    struct TextureEntry {
        unsigned texture = 0;
        uint32_t version = 0;
        int width = 0, height = 0;  // texels
        bool mipmapped = false;
    };
    bool EnsureTarget(int width, int height);
    const MeshEntry* MeshFor(uint32_t id, uint32_t version);
    // The picture's texture, uploaded when new or changed; null for none (drawn plain white).
    TextureEntry* TextureFor(uint32_t id, uint32_t version);
    void BuildMipmaps(TextureEntry& e);
    void ReleaseTarget();

    std::string error_;
    unsigned meshProgram_ = 0, uiProgram_ = 0;
    int meshViewProj_ = -1, meshTint_ = -1;
    int uiViewProj_ = -1, uiTexture_ = -1;
    unsigned streamVao_ = 0, streamVbo_ = 0;
    size_t streamCapacity_ = 0;  // bytes
    // Mesh instances: each one's model and normal matrices (column major), one upload a frame.
    struct InstanceData {
        float model[16];
        float normal[9];
    };
    unsigned instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;  // bytes
    std::vector<InstanceData> instanceData_;
    unsigned white_ = 0;
    std::vector<MeshEntry> meshes_;       // by mesh id
    std::vector<TextureEntry> textures_;  // by picture id
    std::vector<uint8_t> upload_;         // scratch: a picture's premultiplied pixels
    // Offscreen target: multisampled colour and depth, resolved into `resolveFbo_`.
    unsigned msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    int samples_ = 0;
    int deviceSamples_ = 0;  // the most the device (and FARMSTEAD_GL_SAMPLES) allows
    unsigned output_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
    FrameStats stats_;
    void (*present_)(void*) = nullptr;
    void* presentUser_ = nullptr;
};

}  // namespace platform::gl
