/*
 * Fills a payment sheet from a product, keeps it across scene loads and remembers it as the one
 * shown. The answer goes out through Answered, after which the sheet destroys itself.
 */
#include "engine/platform/store/SandboxSheet.h"

#include "engine/Engine.h"
#include "engine/ui/text/Translation.h"

namespace Engine {

namespace {
AppStatic<Ref<SandboxSheet>> shown;
} // namespace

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
    sheet->price->SetText(PriceText(product));
    Translation::Apply(window);
    *shown = sheet;
    return *sheet;
}

SandboxSheet* SandboxSheet::Shown() {
    return *shown;
}

std::string SandboxSheet::PriceText(const Product& product) {
    // A price of 4.99 reads "$4.99" in USD and "4.99 EUR" in EUR.
    const std::string amount = Fixed(product.localizedPrice, 2);
    // As the game writes its own prices; another currency keeps its code, which says more than a sign.
    return product.isoCurrencyCode == "USD" ? "$" + amount
                                            : Format("{0} {1}", amount, product.isoCurrencyCode);
}

void SandboxSheet::Answer(bool buy) {
    // Subscribers hear the answer while the sheet still exists; the event is destroyed along with
    // it.
    Answered.Raise(buy);
    DestroyNow(&Object());
}

} // namespace Engine
