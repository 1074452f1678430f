#pragma once

// What the declaration of a record needs. A record's fields travel in the order of its BOOST_DESCRIBE_STRUCT list.

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
