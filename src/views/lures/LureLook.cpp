/*
 * Tells map lures from fish by two fields together: grade NORMAL and lure type IN_MAP_FISH.
 */
#include "views/lures/LureLook.h"

#include "messages/Enums.h"
#include "refdata/tables/FishRows.h"

namespace LureLook {

bool IsMapLure(const CRefFish& fish) {
    return static_cast<EGrade>(fish.Grade) == EGrade::NORMAL &&
           static_cast<ELureType>(fish.LureType) == ELureType::IN_MAP_FISH;
}

}  // namespace LureLook
