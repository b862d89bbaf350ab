#pragma once

#include "engine/reflection/ContentReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Runs a step of loading; whatever it throws is given the document's file name.
template <class Step>
void InFile(std::string_view path, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw Error("content/{}.json: {}", path, error.what());
    }
}

/// Splits "Lamp#2" into the name and the number of namesakes that come before it.
struct NumberedName {
    explicit NumberedName(std::string_view text);

    std::string_view Name;
    int Skip = 0;
};

/// The child that "Name" or "Name#2" means, or none.
Ref<SceneObject> FindNumberedChild(const SceneObject& parent, std::string_view key);

/// The component that "Class" or "Class#2" means, or none.
Ref<Component> FindNumberedComponent(const SceneObject& object, std::string_view key);

/// The content reader that knows objects, templates and assets. docs/engine.md lists the forms of a reference.
class ReferenceReader final : public ContentReader {
public:
    /// Where the text being read stands. An asset has only a file.
    struct Place {
        std::string File;
        Ref<SceneObject> Top;
        Ref<SceneObject> Holder;
    };

    explicit ReferenceReader(Place place) : place(std::move(place)) {}

protected:
    Object* Resolve(const Json& json, const RefType& type) override;
    Object* ResolveListener(std::string_view target, std::string_view method) override;

private:
    Object* ResolveAsset(const Json& json, const ClassType& type) const;

    /// None for a path from the top of a scene, when there is no scene.
    Ref<SceneObject> FindObject(std::string_view path) const;

    Place place;
};

}  // namespace Engine
