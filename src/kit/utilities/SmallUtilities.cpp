/*
 * Gathers unrelated helpers: fitting clothing to an avatar's skeleton, vibration, names for bots
 * and a base for database assets. The vibration calls all end in the one that takes a pattern.
 */
#include "kit/utilities/SmallUtilities.h"

#include "engine/phone/Device.h"
#include "engine/reflection/ContentReader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/content/Content.h"

using namespace Engine;

namespace Pellum::Framework {

SceneObject& Stitcher::Stitch(const SceneObject& clothing, SceneObject& avatar) {
    OrderedMap<std::string, Ref<Transform>> catalog;
    for (const Ref<Transform>& transform : avatar.FindAllInChildren<Transform>(Inactive::Include)) {
        // Bones are matched by name alone, so where two transforms share a name the later one
        // counts.
        catalog[transform->GetObject().Name()] = transform;
    }
    for (const Ref<SkinnedMeshRenderer>& source : clothing.FindAllInChildren<SkinnedMeshRenderer>()) {
        List<Ref<Transform>> bones;
        for (const Ref<Transform>& bone : source->Bones()) {
            // Null bones keep their slot, because a skinned mesh refers to its bones by their
            // place in the list.
            bones.push_back(bone ? catalog[bone->GetObject().Name()] : nullptr);
        }
        SceneObject& garment = SceneObject::Create(source->GetObject().Name(), avatar.GetTransform());
        garment.GetTransform().SetLocalPose(source->GetTransform().LocalPose());
        SkinnedMeshRenderer& renderer = garment.Add<SkinnedMeshRenderer>();
        renderer.Mesh = source->Mesh;
        renderer.Material = source->Material;
        renderer.SetBones(std::move(bones));
    }
    return avatar;
}

void Vibration::Vibrate() {
    constexpr int UsualMilliseconds = 400;
    Vibrate(UsualMilliseconds);
}

void Vibration::Vibrate(int milliseconds) {
    // The pattern opens with a pause, so a pause of 0 starts the pulse at once.
    Vibrate({0, milliseconds}, -1);
}

void Vibration::Vibrate(const List<int>& pattern, int repeat) {
    Phone::Device().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    Vibrate({}, -1);
}

const List<std::string>& BotName::botName() {
    // Read on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const auto names = ReadJson<List<std::string>>(Content::Document("config/BotNames"));
    return names;
}

const std::string& BotName::GetRandomBotName() {
    return Random::Shared().Pick(botName());
}

REGISTER_CLASS(DB_Base);

Routine DB_Base::PullDatabase() {
    // The wait makes this a coroutine; the base fetches nothing and ends after a frame.
    co_await NextFrame();
}

}  // namespace Pellum::Framework
