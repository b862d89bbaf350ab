#pragma once

#include <memory>
#include <optional>

#include "engine/base/List.h"
#include "engine/base/TypeName.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/DataAsset.h"

namespace Game::Quests {

class Qwest;

/// All quests as one annotated JSON text. The build has `QwestMaker` write it beside the program.
class QuestFile final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<QuestFile>& type);

    std::string BakedAs = "Quests";   ///< the file's name, without ".json"
    std::optional<std::string> Text;  ///< in place of the file

    /// The quests, parents first. Throws, naming the place, for a text that is not sound throughout.
    Engine::List<std::shared_ptr<Qwest>> Read() const;
    void Write(const Engine::List<std::shared_ptr<Qwest>>& quests);
};

/// Gives a quest or task class the "$type" that it has in the file.
template <class T>
void NameForQuestFile(Engine::TypeBuilder<T>& type) {
    static const std::string name = "Game.GlobalComponent.Qwest." + Engine::ShortTypeName(typeid(T));
    type.StoredName(name.c_str());
}

}  // namespace Game::Quests
