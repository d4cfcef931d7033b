#include "engine/scene/Ref.h"

#include "engine/core/Format.h"

namespace Engine {

void RefBase::ThrowMissing(const char* accessor) const {
    // The accessor's signature ends "T = Some::Class]", which names the class even where it is incomplete.
    std::string_view type = accessor;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw MissingReference(Format("A reference to {0} was used, but {1}", type,
                                  WasSet() ? "its target is destroyed" : "it is not set"));
}

} // namespace Engine
