#include "game/character/progress/views/StatText.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(StatText);

void StatText::Describe(TypeBuilder<StatText>& type) {
    type.Inherits<CharacterStatDisplay>();
    type.Field("text", &StatText::text);
}

void StatText::OnCreate() {
    CharacterStatDisplay::OnCreate();
    if (!text) {
        text = Find<Label>();
    }
    if (!text) {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
    // The stat may have been set up before this object was first shown.
    UpdateDisplayValue();
}

void StatText::UpdateDisplayValue() {
    if (text) {
        text->SetText(std::to_string(std::lround(current)));
    }
}

}  // namespace Game::Character
