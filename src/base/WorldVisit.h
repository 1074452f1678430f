#pragma once

class World;

/// Makes a world the current one for the length of a scope, as a process that plays several games at once does for
/// each. A null world leaves the current one as it is.
class WorldVisit {
public:
    explicit WorldVisit(World* world);
    ~WorldVisit();
    WorldVisit(const WorldVisit&) = delete;
    WorldVisit& operator=(const WorldVisit&) = delete;

private:
    World* m_previous;
};
