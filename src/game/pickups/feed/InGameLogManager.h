#pragma once

#include "engine/scene/Component.h"
#include "game/pickups/feed/MessageType.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Game {

/// The message feed: short coloured lines in a corner of the HUD, shown one after another.
///
///     InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, "120");
class InGameLogManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InGameLogManager>& type);

    /// Throws when there is none.
    static Engine::Ref<InGameLogManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    Engine::Ref<Engine::Label> TextSample;          ///< the template of a line
    Engine::Ref<Engine::Transform> InGameLogPanel;  ///< the lines' parent; a layout on it stacks them
    Engine::Ref<Engine::Widget> StartTextPosition;  ///< where a line appears; lines wait while it is inactive
    int MaxMessageCount = 4;                        ///< the line that makes this many pushes the oldest out
    float StartedShowTime = 0.35f;                  ///< seconds between two lines
    float MessageLifeTime = 4.0f;                   ///< seconds that a line stays

    /// Queues a line: the type's wording around the text.
    void RegisterNewMessage(MessageType type, const std::string& text);

    /// Whether the next line need not wait for the last.
    bool LogFree() const;

    /// The texts on screen, oldest first.
    Engine::List<std::string> ShownTexts() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct ShownLine {
        Engine::Ref<Engine::Label> Line;
        Engine::RoutineHandle Removal;
    };

    void ShowOldestQueued();
    Engine::Routine RemoveLater(Engine::Ref<Engine::Label> line);
    void RemoveMessageImmediate(Engine::Ref<Engine::Label> line);

    static inline Engine::Ref<InGameLogManager> instance;

    float lastMessageShowedTime = -Engine::Math::Infinity;
    Engine::List<Engine::Ref<Engine::Label>> messageStack;
    Engine::List<ShownLine> showedMessage;
};

}  // namespace Game
