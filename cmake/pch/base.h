// Precompiled for targets that link engine_base.
#pragma once
#include "engine/Core/Errors.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"
