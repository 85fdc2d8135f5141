// MotionWorld.h -- a scene with a few hand-made blocks, a map, scripted input and characters.
#pragma once

#include <memory>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "tests/support/TestEngine.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/Map.h"
#include "motion/CharacterCollider.h"
#include "player/CharacterInputController.h"
#include "motion/CharacterMotor.h"
#include "motion/CharacterMotorSwimming.h"

// Blocks: stone (cube, solid), water (fluid), flower (cross: neither solid nor fluid). Frames of
// 0.01 s, so a physics step of 0.02 s runs on every second frame. The auto-jump flags are reset
// for each case, as a controller's creation does.
class MotionWorld {
public:
    MotionWorld() {
        CharacterInputController::enable_autoJump = true;
        CharacterInputController::auto_jump = false;
        input = t.engine().AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
        stone.name = "Stone";
        stone.atlas = &atlas;
        water.name = "Water";
        water.atlas = &atlas;
        flower.name = "Flower";
        flower.atlas = &atlas;
        Scene& scene = t.scene();
        scene.BeginBuild();
        set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&atlas};
        set->blockSet = {&stone, &water, &flower};
        map = scene.CreateObject("map")->AddComponent<Map>();
        scene.EndBuild();
    }

    // Stone over x0..x1, y0..y1, z0..z1 (inclusive), written without light or marks.
    void Fill(Block* block, Vector3i from, Vector3i to) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) map->SetBlock(block, x, y, z);
    }
    void Put(Block* block, int x, int y, int z) { map->SetBlock(block, x, y, z); }

    // A character standing at `feet` with the player's capsule (radius 0.4, height 1.8), built as
    // a template is so that every component finds the others at creation.
    struct Character {
        GameObject* object = nullptr;
        CharacterCollider* collider = nullptr;
        CharacterMotor* motor = nullptr;
        CharacterMotorSwimming* swimming = nullptr;
        CharacterInputController* controller = nullptr;
        Vector3 position() const { return object->transform().position(); }
    };
    enum Parts { ColliderOnly = 0, WithMotor = 1, Player = 2 };
    Character MakeCharacter(Vector3 feet, Parts parts = ColliderOnly) {
        Scene& scene = t.scene();
        scene.BeginBuild();
        Character c;
        c.object = scene.CreateObject("character");
        c.object->transform().SetPosition(feet);
        c.collider = c.object->AddComponent<CharacterCollider>();
        c.collider->radius = 0.4f;
        c.collider->height = 1.8f;
        if (parts == Player) {
            // The controller first, so its input reaches the motors in the same physics step.
            c.collider->IsPlayer = true;
            c.controller = c.object->AddComponent<CharacterInputController>();
            c.swimming = c.object->AddComponent<CharacterMotorSwimming>();
        }
        if (parts != ColliderOnly) c.motor = c.object->AddComponent<CharacterMotor>();
        scene.EndBuild();
        return c;
    }

    // One physics step: two frames of 0.01 s.
    void PhysicsStep(int steps = 1) { t.Step(2 * steps); }

    TestEngine t;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    Atlas atlas;
    Cube stone;
    Fluid water;
    Cross flower;
    BlockSet* set = nullptr;
    Map* map = nullptr;
};
