/*
 * Carries a result code through a throw, so that a handler can branch on the number while what()
 * gives the text.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "messages/ErrorCode.h"

/// A failure that has a result code.
struct ErrorCodeException : std::runtime_error {
    explicit ErrorCodeException(EErrorCode errorCode, const std::string& message = {}, std::exception_ptr inner = {})
        : std::runtime_error(message), ErrorCode(errorCode), InnerException(std::move(inner)) {}

    EErrorCode ErrorCode;
    // Null when no cause was passed; test it before std::rethrow_exception, which requires a
    // non-null pointer.
    std::exception_ptr InnerException;
};
