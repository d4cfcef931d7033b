#pragma once

// What nearly every component needs. It is also the precompiled header, so including it costs nothing.

#include "engine/content/Asset.h"
#include "engine/content/CallbackList.h"
#include "engine/content/Class.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/Content.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
