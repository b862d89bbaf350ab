#pragma once

namespace Game {

/// What a line of the message feed is about, which decides its wording and colour.
enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
};

}  // namespace Game
