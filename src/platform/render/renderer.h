// The process-wide renderer: at the end of every frame (the runtime's render phase) it builds the
// frame's draw list and hands it to the current backend. The default backend is headless: it
// wants no draw list and draws nothing, so tests and the headless runner pay nothing for drawing.
// A frame that loaded a scene is not drawn (the screen keeps the frame before): its new scene has
// not had its first-frame hooks, so it would show half set up.
// The window and browser builds install a device backend; Runtime::Reset puts a fresh headless one
// back.
#pragma once
#include <memory>

#include "platform/render/draw_list.h"

namespace platform::render {

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Whether the renderer should build a draw list every frame for this backend.
    virtual bool wantsFrames() const { return true; }
    // Draws one frame. The list lives until the next frame is built.
    virtual void Submit(const DrawList& list) = 0;
};

// Draws nothing; counts the frames it was handed.
class HeadlessRenderBackend : public RenderBackend {
  public:
    bool wantsFrames() const override { return false; }
    void Submit(const DrawList&) override { ++submitted_; }
    int submitted() const { return submitted_; }

  private:
    int submitted_ = 0;
};

class Renderer {
  public:
    static RenderBackend& backend();
    // Null restores a headless backend. Registers the render phase with the runtime (once).
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    // The current backend when it is the headless one, else null.
    static HeadlessRenderBackend* headless();
    // Builds the frame and submits it when the backend wants frames (the render phase).
    static void RenderFrame();
    // The list of the last frame built.
    static const DrawList& lastList();
    // Registers the render phase (idempotent).
    static void Install();
};

}  // namespace platform::render
