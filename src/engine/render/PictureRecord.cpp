#include "engine/render/PictureRecord.h"

#include "engine/render/FogOfWar.h"

#include <cstring>

namespace Engine {

void PictureRecord::Append(const void* data, std::size_t size) {
    const std::size_t end = bytes.size();
    bytes.resize(end + size);
    if (size > 0) {
        std::memcpy(bytes.data() + end, data, size);
    }
}

void PictureRecord::Add(const Texture* texture) {
    // An identity is never given twice, so a texture made where a destroyed one stood still differs.
    Add(texture ? texture->GetIdentity() : Identity());
    Add(texture ? texture->Revision() : 0);
}

void PictureRecord::Add(const Material& material) {
    Add(material.GetColor());
    Add(material.MainTexture());
    Add(material.TileSize());
    Add(material.IsLit());
    Add(material.GetBlend());
}

void PictureRecord::Add(const Daylight& light) {
    Add(light.sun);
    Add(light.sky);
    Add(light.ground);
    Add(light.direction);
}

void PictureRecord::Add(const FogOfWar* fog) {
    Add(fog != nullptr);
    if (fog) {
        Add(fog->Area());
        Add(fog->GetColor());
        Add(&fog->Densities());
    }
}

void PictureRecord::Add(const MeshBatches& meshes) {
    Add(meshes.Batches().size());
    // Their order is in the record as the order of its entries, which is all that their depths decide.
    for (const MeshBatches::Batch& batch : meshes.Batches()) {
        const MeshBatches::Key& key = batch.key;
        Add(key.model ? key.model->GetIdentity() : Identity());
        Add(*key.material);
        Add(key.slot);
        Add(key.mirrored);
        Add(key.blended);
        Add(batch.firstInstance);
        Add(batch.instanceCount);
    }
    Add(meshes.Instances());
    Add(meshes.Nodes());
}

void PictureRecord::Add(const DrawList& list) {
    Add(list.Vertices());
    Add(list.Indices());
    Add(list.Batches().size());
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        Add(style.texture);
        Add(style.clip);
        Add(style.behindModels);
        Add(style.additive);
        Add(style.silhouette);
        Add(firstIndex);
        Add(indexCount);
    }
}

} // namespace Engine
