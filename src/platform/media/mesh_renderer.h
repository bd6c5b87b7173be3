// Draws a mesh with one or more materials at its object's transform. This one component also
// holds the mesh (there is no separate mesh filter): swapping the model is SetMesh, swapping the
// look is SetMaterial. Material i applies to the whole mesh when there is one material; with
// several, a renderer may layer them (the game uses one).
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/media/live_list.h"
#include "platform/media/material.h"
#include "platform/media/mesh.h"

namespace platform {

class MeshRenderer : public Component {
  public:
    MeshRenderer();
    explicit MeshRenderer(MeshHandle mesh, MaterialHandle material = {});
    ~MeshRenderer() override;

    MeshHandle mesh() const { return mesh_; }
    void SetMesh(MeshHandle mesh) { mesh_ = mesh; }

    // The first material (shared: it is the registered material itself, not a copy).
    MaterialHandle sharedMaterial() const {
        return materials_.empty() ? MaterialHandle{} : materials_.front();
    }
    // Replaces the first material (adds it when there is none).
    void SetMaterial(MaterialHandle material);
    void SetSharedMaterial(MaterialHandle material) { SetMaterial(material); }
    const std::vector<MaterialHandle>& sharedMaterials() const { return materials_; }
    void SetMaterials(std::vector<MaterialHandle> materials) { materials_ = std::move(materials); }

    static LiveList<MeshRenderer>& All() { return LiveList<MeshRenderer>::Get(); }

  private:
    MeshHandle mesh_;
    std::vector<MaterialHandle> materials_;
};

}  // namespace platform
