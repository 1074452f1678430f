#pragma once

#include <string>

/// Base of shared, named content: textures, sounds, clips, meshes, materials and object trees.
///
/// Assets are held by `std::shared_ptr`, so whatever shows one keeps it. Each kind declares
/// `static constexpr std::string_view kKind`, by which the asset library finds its decoder.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};
