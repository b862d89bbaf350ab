#pragma once

#include "engine/animation/Animator.h"
#include "tests/support/WorldTest.h"

/// A test with a bare human skeleton under an animator.
class FigureTest : public WorldTest {
protected:
    Engine::Vector3 PositionOf(Engine::HumanBone bone) const { return animator.Bone(bone)->Position(); }

    Engine::Animator& animator = *Spawn(R"({"components": {"Animator": {}},
        "children": {"metarig": {"extends": "templates/characters/Skeleton"}}})")
                                      .Find<Engine::Animator>();
};
