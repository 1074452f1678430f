/*
 * Describes the `Layer` enumerators, so that `ParseValue` accepts their names.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/SceneObject.h"

BOOST_DESCRIBE_ENUM(Layer, Default, UI, Water, Preview)
