#pragma once

#include "engine/core/Json.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Decides how the records of a saved match are written. The framework brings none.
class ISaveFormatter : public virtual IPreRunGameService, public virtual IOptionalGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ISaveFormatter); }

    [[nodiscard]] virtual std::string ToSaveFormat(const Engine::Json& record) const = 0;
    /// None for a text that is no record.
    [[nodiscard]] virtual std::optional<Engine::Json> FromSaveFormat(std::string_view text) const = 0;
};

/// A service whose state is part of a saved match.
class ISavableGameService : public virtual IGameService {
public:
    /// Tells its text from those of the other services.
    [[nodiscard]] virtual std::string SaveCode() const = 0;
    [[nodiscard]] virtual std::string Save() = 0;
    virtual void Load(std::string_view text) = 0;
};

} // namespace Warloom
