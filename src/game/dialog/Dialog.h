#pragma once

#include <string>

#include "engine/base/List.h"

namespace Engine {
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::DialogSystem {

/// A short exchange of lines. Quests carry it as JSON text.
struct Dialog {
    static void Describe(Engine::TypeBuilder<Dialog>& type);

    struct DialogReplica {
        static void Describe(Engine::TypeBuilder<DialogReplica>& type);

        std::string Actor;
        std::string Replica;
    };

    std::string DialogName;   ///< a dialog is dropped while one of the same name is queued
    bool SaveDialog = false;  ///< an author's mark for `DialogManager::SaveCheckedDialogsAsJson`
    Engine::List<DialogReplica> Replics;
};

}  // namespace Game::DialogSystem
