#pragma once
// The objects that play-script targets name.
#include <string>

#include "app/PlayScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// The active object `target` names, or nullptr with the reason in `error`. Of the objects with
// a tag, the one nearest to `from`.
engine::GameObject* FindPlayTarget(const PlayTarget& target, engine::Vector3 from, std::string& error);

// Where to look and tap at an object: the centre of its collider when it has one, since many
// props stand on their pivot.
engine::Vector3 AimPointOf(const engine::GameObject& object);
