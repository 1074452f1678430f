#pragma once

#include <map>
#include <memory>

#include <boost/describe/enum.hpp>

#include "base/World.h"

class Texture;

/// A `Shard` is a thin triangle that points up.
enum class ParticleShape { Disc, Glow, Ring, Spark, Square, Shard };
BOOST_DESCRIBE_ENUM(ParticleShape, Disc, Glow, Ring, Spark, Square, Shard)

/// White pictures of the shapes, each made when it is first needed.
class ParticleShapes : public Singleton<ParticleShapes> {
public:
    const std::shared_ptr<Texture>& Get(ParticleShape shape);

private:
    std::map<ParticleShape, std::shared_ptr<Texture>> m_textures;
};
