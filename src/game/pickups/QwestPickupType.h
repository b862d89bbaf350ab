#pragma once

namespace Game::Quests {

/// The things that quests have the hero collect.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper,
};

}  // namespace Game::Quests
