#pragma once

#include <unordered_set>

#include "engine/scene/content/ReferenceReader.h"

namespace Engine {

/// Builds the objects of one scene or template under an inactive top, so that no hook runs yet.
///
/// A file is laid over the one that it extends. First all objects and components are made, then their fields are read
/// in the same order: so a reference may point forward, and means the same however deeply its file is nested.
class TreeBuilder {
public:
    /// Beyond this many files inside each other, one must be extending itself.
    static constexpr int DeepestNesting = 32;

    void BuildScene(SceneObject& anchor, const std::string& path);
    void BuildTemplate(SceneObject& top, const std::string& path);

private:
    struct FieldsToRead {
        Ref<Component> Target;
        const Json* Fields = nullptr;
        ReferenceReader::Place Where;
    };

    void ApplyFile(SceneObject& top, const std::string& path);
    void ApplyObject(SceneObject& object, const Json& json, const ReferenceReader::Place& place);
    void ApplyKey(SceneObject& object, const std::string& key, const Json& value, const ReferenceReader::Place& place);
    void ApplyComponent(SceneObject& object, const std::string& key, const Json& json, ReferenceReader::Place place);
    void ApplyChild(SceneObject& parent, std::string_view key, const Json& json, const ReferenceReader::Place& place);
    void Remove(Ref<Object> target);
    void InheritLayers(SceneObject& top) const;
    void Finish(SceneObject& top);
    void AnnounceLoaded();

    List<FieldsToRead> fieldsToRead;
    List<Ref<Object>> removed;
    std::unordered_set<ObjectId> hasOwnLayer;
    int depth = 0;
};

}  // namespace Engine
