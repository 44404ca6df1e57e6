// Precompiled for targets that link engine: the object model, scenes and DI.
#pragma once
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
