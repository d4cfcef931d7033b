/*
 * Shows a message in a window of which Show makes one at a time: it creates the window from its
 * template if none is there, and otherwise just changes the text.
 */
#include "engine/ui/notice/Notice.h"

#include "engine/Engine.h"

namespace Engine {

namespace {
AppStatic<Ref<Notice>> showing;
} // namespace

void Notice::Describe(Class<Notice>& type) {
    type.Base<Component>();
    type.Field("message", &Notice::message).Required();
    type.Action("Dismiss", &Notice::Dismiss);
}

void Notice::Show(std::string_view text) {
    if (!*showing) {
        SceneObject& window = Instantiate(Content::Current().Template("ui/Notice"));
        Scene::KeepAcrossLoads(window);
        showing = window.GetComponent<Notice>();
    }
    showing->message->SetText(text);
}

// Destroys the whole window, not only this component.
void Notice::Dismiss() {
    DestroyNow(&Object());
}

} // namespace Engine
