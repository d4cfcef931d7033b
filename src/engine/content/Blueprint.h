#pragma once

#include "engine/content/ContentNode.h"

#include <map>

namespace Engine {

class ClassRegistry;
class ContentFiles;

/// What content says of one object, with all its bases merged in.
struct Blueprint {
    std::string name;
    SourceLocation where;
    /// The files of which this object is the top: their "@" paths and parameters are its own.
    std::vector<const std::string*> files;
    ContentNode properties{ContentNode::Kind::map};
    ContentNode params{ContentNode::Kind::map};
    ContentNode components{ContentNode::Kind::map};
    std::vector<Blueprint> children;

    [[nodiscard]] bool IsTopOf(const std::string* file) const;
};

/// Reads object files into blueprints, each file once.
class BlueprintLibrary {
public:
    BlueprintLibrary(const ContentFiles& files, const ClassRegistry& classes)
        : files(files), classes(classes) {}

    /// By a name as `base:` takes it. Throws ContentError.
    const Blueprint& Get(std::string_view name);

private:
    using Mistakes = std::vector<std::string>;

    void Apply(Blueprint& object, const ContentNode& node, Mistakes& mistakes);
    void ApplyBase(Blueprint& object, const ContentNode& name, Mistakes& mistakes);
    void ApplyChild(Blueprint& parent, const ContentNode& entry, Mistakes& mistakes);
    void ApplyProperty(Blueprint& object, const ContentNode& entry, Mistakes& mistakes) const;

    const ContentFiles& files;
    const ClassRegistry& classes;
    std::map<std::string, Blueprint, std::less<>> blueprints;
    std::vector<std::string> beingRead;
};

} // namespace Engine
