#include "engine/platform/store/SandboxSheet.h"

#include "engine/Engine.h"

namespace Engine {

void SandboxSheet::Describe(Class<SandboxSheet>& type) {
    type.Field("title", &SandboxSheet::title).Required();
    type.Field("price", &SandboxSheet::price).Required();
    type.Action("Answer", &SandboxSheet::Answer);
}

SandboxSheet& SandboxSheet::Show(const Product& product) {
    SceneObject& window = Instantiate(Content::Current().Template("ui/platform/StoreSheet"));
    Scene::KeepAcrossLoads(window);
    const Ref sheet = window.GetComponent<SandboxSheet>();
    sheet->title->SetText(product.title);
    sheet->price->SetText(Format("{0} {1}", Fixed(product.localizedPrice, 2), product.isoCurrencyCode));
    return *sheet;
}

void SandboxSheet::Answer(bool buy) {
    Answered.Raise(buy);
    DestroyNow(&Object());
}

} // namespace Engine
