#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(EStoreType, None, AOS, IOS, Steam, Max)
BOOST_DEFINE_ENUM_CLASS(EServerGroupType, None, Dev, QA, Review, Release, Max)
BOOST_DEFINE_ENUM_CLASS(ERejectReason, None, UnHandledException, Invalid, Unknown, ProtocolError, Abusing, PingTimeOut,
                        DuplicateLogin, Ban, ReconnectTimeOut, ForcedReconnect)
