#pragma once

#include "engine/physics/RigidBody.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "tests/support/GameTest.h"

/// A test in an empty range with what weapons need: pools, factions, aiming, sounds and effects. There is no hero.
class CombatTest : public GameTest {
protected:
    using HitEntity = Game::Character::HitEntity;
    using Faction = Game::Factions::Faction;

    CombatTest() {
        Spawn(R"({"extends": "templates/game/Factions"})");
        Spawn(R"({"extends": "templates/sound/PointSounds"})");
        Spawn(R"({"tag": "MainCamera", "components": {
            "Camera": {}, "PoolManager": {}, "PrefabManager": {"hit": "@templates/game/hit"}, "ExplosionSFX": {},
            "TargetManager": {"Camera": "", "ShootingLayerMask": ["Character", "Building"]}}})");
        RunFrames(1);
    }

    /// A ball of half a metre's radius that floats there and has 100 health.
    static HitEntity& Dummy(Engine::Vector3 position, Faction faction = Faction::Gang) {
        Engine::SceneObject& object = Spawn(R"({"layer": "Character", "components": {
            "RigidBody": {"Mass": 1000, "UsesGravity": false}, "SphereCollider": {}, "HitEntity": {}}})");
        object.GetTransform().SetPosition(position);
        HitEntity& entity = *object.Find<HitEntity>();
        entity.Faction = faction;
        entity.Initialization();
        return entity;
    }

    /// A thin wall across the z axis.
    static void Wall(float z) {
        Spawn(R"({"layer": "Building", "components": {"BoxCollider": {"Size": [20, 20, 0.2]}}})")
            .GetTransform()
            .SetPosition({0, 0, z});
    }

    /// A pooled copy of shipped content.
    template <class T>
    static T& Take(std::string_view path, Engine::Vector3 position = {}) {
        return *Game::PoolManager::Instance()->GetFromPool<T>(Engine::Template::Load(path), position);
    }

    static float Lost(const HitEntity& entity) { return entity.Health->Max - entity.Health->Current; }
};
