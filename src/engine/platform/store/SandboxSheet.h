#pragma once

#include "engine/platform/store/Store.h"
#include "engine/ui/Text.h"

namespace Engine {

/// The window that stands in for a store's payment sheet. It stays across scene changes until it is answered.
class SandboxSheet final : public Component {
public:
    static void Describe(Class<SandboxSheet>& type);
    [[nodiscard]] static SandboxSheet& Show(const Product& product);
    /// The sheet that waits for an answer, if any.
    [[nodiscard]] static SandboxSheet* Shown();
    /// "$4.99"
    [[nodiscard]] static std::string PriceText(const Product& product);

    void Answer(bool buy);
    /// Names what is bought in place of the product's own title.
    void SetTitle(std::string_view value) { title->SetText(value); }

    Event<bool> Answered;

private:
    Ref<Text> title;
    Ref<Text> price;
};

} // namespace Engine
