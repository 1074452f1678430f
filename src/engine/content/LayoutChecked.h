#pragma once

#include <string>

/// A component that can tell when a layout has set it up wrongly, such as with a sprite or clip that does not exist.
class LayoutChecked {
public:
    /// Empty when all is well. Asked once the whole tree is built; the loader adds file and line.
    virtual std::string FindLayoutFault() const = 0;

protected:
    ~LayoutChecked() = default;
};
