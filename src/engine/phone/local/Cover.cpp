/*
 * Puts a template on screen under one name common to all covers and holds the world with it. Part,
 * SetText and OnClick reach into that screen, so they need a Raise before them and no Lower since.
 */
#include "engine/phone/local/Cover.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Engine::Phone {

namespace {

constexpr std::string_view CoverName = "PhoneCover";

}  // namespace

void Cover::Raise(const std::string& layout) {
    screen = Instantiate(Template::Load("ui/phone/" + layout));
    screen->SetName(std::string(CoverName));
    screen->KeepAlive();
    World::Current().SetHeld(true);
}

void Cover::Lower() {
    screen->SetActive(false);
    Destroy(std::exchange(screen, nullptr));
    // Looks for the common name instead of simply letting go, so the world stays held while
    // another cover is found.
    World::Current().SetHeld(static_cast<bool>(SceneObject::FindByPath(CoverName)));
}

SceneObject& Cover::Part(std::string_view name) const {
    return screen->GetTransform().FindDescendant(name)->GetObject();
}

void Cover::SetText(std::string_view name, std::string text) const {
    Part(name).Find<Label>()->SetText(std::move(text));
}

void Cover::OnClick(std::string_view name, const Object* owner, std::function<void()> action) const {
    Part(name).Find<Button>()->Clicked.Connect(owner, std::move(action));
}

}  // namespace Engine::Phone
