/*
 * Tells success from failure in error codes, where whatever is not SUCCESS has failed, and turns
 * the two currency costs into their item types.
 */
#pragma once

#include <stdexcept>

#include <boost/describe/enum_to_string.hpp>

#include "base/text/Format.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"

inline bool IsSucceeded(EErrorCode code) { return code == EErrorCode::SUCCESS; }
inline bool IsFailed(EErrorCode code) { return !IsSucceeded(code); }

/// Throws `std::invalid_argument` for a cost that is not a currency.
inline EItemType ToItemType(ECostType cost) {
    if (cost == ECostType::COIN) return EItemType::COIN;
    if (cost == ECostType::GOLDBAR) return EItemType::GOLDBAR;
    // A value without a described name is printed as "?".
    throw std::invalid_argument(Format("Invalid cost type:{0}", boost::describe::enum_to_string(cost, "?")));
}
