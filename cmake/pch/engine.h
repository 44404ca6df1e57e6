// Precompiled for targets that link engine: the object model, scenes, DI and the runtime.
#pragma once
#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
