#pragma once

// What nearly every component's source needs. Headers include only "engine/scene/Component.h".

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/Priority.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
