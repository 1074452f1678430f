#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"

/// Gives labels the texts of their terms. Provide one to the world; without it a label shows the term itself.
class Translator {
public:
    virtual ~Translator() = default;

    /// The term's text in the current language; nothing when it has none.
    virtual std::optional<std::string> Translate(std::string_view term) const = 0;

    /// To be raised when the language or its texts have changed.
    Event<> Changed;
};
