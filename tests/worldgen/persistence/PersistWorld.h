// PersistWorld.h -- the world scene's editing objects: block set, map with its generator, and a player with a builder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "tests/support/TestEngine.h"
#include "world/Vector3i.h"

class Block;
class BlockSet;
class Builder;
class Camera;
class CharacterCollider;
class Map;
class ProgressBar;
class WorldGenerator;

// Built as the game scene builds it, in one build so that each component finds the others when
// it wakes: the game's block catalogue, the map (with a WorldGenerator when asked), a loading
// screen with its progress bar, and the player (capsule 0.4 x 1.8, no motor, so it stays where
// it is put) carrying the Builder, with a main camera 1.6 above the feet looking along +z.
// The caller installs the settings store (ScopedSettings) first and seeds the random source;
// a second PersistWorld over the same store is the game started again.
class PersistWorld {
public:
    static constexpr float kEyeHeight = 1.6f;

    explicit PersistWorld(bool withGenerator = true, Vector3 playerFeet = Vector3(0.0f, 100.0f, 0.0f));

    Block* Get(const std::string& name) const;
    std::string NameAt(Vector3i cell) const;
    // Fills the box (inclusive) with `block` through the plain writes, without light or marks.
    void Fill(Block* block, Vector3i from, Vector3i to);
    // Lets the builder's load replay run: loading ends without a generator.
    void EndLoadingByHand();
    // Looks from the player's eyes along `direction` (turning the body about y with it).
    void Look(Vector3 direction);

    TestEngine t;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    BlockSet* set = nullptr;
    Map* map = nullptr;
    GameObject* mapObject = nullptr;
    WorldGenerator* generator = nullptr;
    GameObject* loadingScreen = nullptr;
    ProgressBar* bar = nullptr;
    GameObject* player = nullptr;
    CharacterCollider* collider = nullptr;
    Builder* builder = nullptr;
    Camera* camera = nullptr;
};
