#pragma once

#include "engine/physics/Colliders.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "tests/support/WorldTest.h"

/// The shipped city, with the measures of the shipped hero at hand for tests that walk it as he would.
class CityWithHero : public WorldTest {
protected:
    /// Loads the city and reads the hero's body; the hero's template is returned for whatever else of his is wanted.
    Engine::SceneObject& LoadCityAndHero() {
        Instantiate(Engine::Template::Load("templates/city/City"));
        Engine::SceneObject& hero = Engine::Template::Load("templates/hero/Hero");
        const Engine::CapsuleCollider& body = *hero.FindInChildren<Engine::CapsuleCollider>(Engine::Inactive::Include);
        radius = body.Radius();
        height = body.Height();
        return hero;
    }

    /// Gives a foot the hero's own ground sensing.
    static void TakeFootOf(const Engine::SceneObject& hero, Game::Character::SurfaceSensor& foot) {
        const auto& heroFoot = *hero.FindInChildren<Game::Character::SurfaceSensor>(Engine::Inactive::Include);
        foot.SurfaceLayerMask = heroFoot.SurfaceLayerMask;
        foot.TransformPositionOffset = heroFoot.TransformPositionOffset;
        foot.CheckingRayLenght = heroFoot.CheckingRayLenght;
        foot.FootRadius = heroFoot.FootRadius;
    }

    float radius = 0.0f;  ///< of the hero's body
    float height = 0.0f;  ///< of the hero's body
};
