/*
 * Joins the event publisher interface to the common component base, so that the publisher can be
 * looked up by its interface type like other opponent components.
 */
#pragma once

#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"

namespace Warloom {

class NPCEventPublisher final : public NPCComponentBase, public virtual INPCEventPublisher {
public:
    static void Describe(Engine::Class<NPCEventPublisher>& type) { type.Base<NPCComponentBase>(); }

    const std::type_info& ComponentKey() const override { return typeid(INPCEventPublisher); }
};

} // namespace Warloom
