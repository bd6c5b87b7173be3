/*
 * Puts a renderer on the live list when constructed and takes it off when destroyed.
 */
#include "platform/media/mesh_renderer.h"

namespace platform {

MeshRenderer::MeshRenderer() {
    All().Add(this);
}

MeshRenderer::MeshRenderer(MeshHandle mesh, MaterialHandle material) : mesh_(mesh) {
    // An empty handle is not stored, so the material list stays empty.
    if (material) materials_.push_back(material);
    All().Add(this);
}

MeshRenderer::~MeshRenderer() {
    All().Remove(this);
}

void MeshRenderer::SetMaterial(MaterialHandle material) {
    if (materials_.empty())
        materials_.push_back(material);
    else
        materials_.front() = material;
}

}  // namespace platform
