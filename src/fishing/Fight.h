#pragma once

#include "core/CommonDefine.h"
#include "fishing/controls/TensionGauge.h"

/// The damage and the pace of the gear in use. Damage is points of stamina, times are seconds.
struct FightGear {
    float FishMinDmg = 100;
    float FishMaxDmg = 150;
    /// Between two hits, and between two hits while the player holds the fever drag.
    float DmgTime = 0.5f;
    float FeverDmgTime = 0.2f;
};

/// What the configuration table sets for every fight. Shares run from 0 to 1, times are seconds.
struct FightRules {
    float FeverStaminaMin = 0;
    float FeverStaminaMax = 0;
    float FeverTime = 0;
    float FeverReduceDamage = 0;
    float CutLineMaxPowerTime = 0;
    float FishRunMinPowerTime = 0;

    static FightRules From(const CommonDefine::ConfigValues& config);
};

/// One fight with a hooked fish, without a scene: the fish's stamina and the hits it takes, the fever window, the
/// tension gauge with its fever zone, and the player's hold and release.
///
/// The controller owns it, steps it once a frame (the player's side, then the fish's) and animates the rod and the
/// fish from it; the fishing screens draw it and pass the player's touches on. Random numbers come from the world's.
class Fight {
public:
    using DragStates = CommonDefine::DragStates;

    enum class Outcome {
        Running,
        /// The fish has no stamina left: the landing is under way, and the gauge can no longer lose it.
        Landed,
        /// The gauge stayed at the top too long.
        LineCut,
        /// The gauge stayed at zero too long.
        FishRan,
        /// Nobody holds the line any more (a cancel, or the controls put to rest) while the fish still fought.
        BrokenOff,
    };

    /// What a frame of the fish's side did.
    struct FishStep {
        /// The damage of the hit that landed in this frame, or 0.
        int damage = 0;
        bool hit = false;
        /// The hit came at the fever drag's pace.
        bool feverHit = false;
    };

    /// What a frame of the held pull shows.
    struct Reel {
        bool inZone = false;
        /// The fever beat came round: the pull's vibration and sound follow it.
        bool beat = false;
        bool feverShown = false;
        bool feverHidden = false;
    };

    /// Fill units of the gauge for each degree that the target mark turns.
    static constexpr float kTensionPerDegree = 0.0027608695f;
    /// The fill at which the target mark points when it is not turned, and half the fever zone's width.
    static constexpr float kMarkCentre = 0.11675f;
    static constexpr float kFeverHalfWidth = 0.03175f;
    static constexpr float kMarkMinAngle = -20;
    static constexpr float kMarkMaxAngle = 10;
    /// The fever drag's beat, in seconds.
    static constexpr float kBeatInterval = 0.2f;

    // Before a fight
    /// Turns the target mark to a random angle and places the fever zone under it.
    void PlaceFeverZone();
    void PlaceFeverZone(float markAngle);
    /// Kept from fight to fight until changed.
    void SetGear(const FightGear& gear);
    /// The fish's stamina, all of it left; none left in mid-fight begins the landing.
    void SetStamina(int stamina);
    /// A new fight: draws the share of stamina at which the fever window opens and puts the gauge at half tension.
    void Start(const FightRules& rules);
    /// The controls at rest: the first hold set, and no fight under way.
    void ResetControls();

    // The player's touches; they count before the fight too, so that the hold sets follow the hook's touches.
    /// A press on the controls: the gauge's pattern list begins again.
    void OnPress();
    /// The press ends; `inFight` when the line was held or slack in the fight (`Fight` or `FightReady`).
    void OnRelease(bool inFight);
    /// The finger went back above the pull line while still pressing.
    void OnSlacken();
    /// One frame of a held pull (`Fight`), `dt` unscaled.
    Reel OnReel(float dt);

    // The steps, once a frame each
    /// The player's side: judges the fever drag, shows the tension and moves the gauge in the given drag state.
    TensionGauge::Cue StepTension(DragStates state, float dt, float scaledDt);
    /// The fish's side: the hit that is due, and the fever window. `dt` is unscaled.
    FishStep StepFish(float dt);

    Outcome GetOutcome() const { return m_outcome; }
    /// From the start until the controls are put to rest, whatever the outcome.
    bool IsUnderWay() const { return m_underWay; }
    int FishMaxHp() const { return m_FishMaxHp; }
    int FishPresentHp() const { return m_FishPresentHp; }
    float FishHpPecent() const;
    const FightGear& Gear() const { return m_gear; }
    /// The upper end of a hit's damage now: lowered while the fever window is open.
    float FishMaxDmg() const { return m_FishMaxDmg; }
    bool IsFeverTime() const { return m_IsFeverTime; }
    /// The player holds the line with the gauge in the fever zone.
    bool IsFeverDragOn() const { return m_IsFeverDragOn; }
    /// The player has seen the fever window open: it opens on screen only while pulling.
    bool IsFeverShown() const { return m_isFeverShown; }
    /// The one test of the fever zone: the fever is shown and the tension lies within the zone, edges included.
    bool InFeverZone(float tension) const;
    /// The tension that the gauge shows: where it stood before its last move.
    float ShownTension() const { return m_shown; }
    /// The tension that the gauge showed a frame earlier, on which the last step judged the fever drag.
    float SeenTension() const { return m_seen; }
    float MarkAngle() const { return m_markAngle; }
    float FeverMin() const { return m_FeverMinData; }
    float FeverMax() const { return m_FeverMaxData; }
    const TensionGauge& Gauge() const { return m_gauge; }

private:
    int Hit();

    FightGear m_gear;
    FightRules m_rules;
    TensionGauge m_gauge;
    Outcome m_outcome = Outcome::Running;
    bool m_underWay = false;
    int m_FishMaxHp = 3000;
    int m_FishPresentHp = 3000;
    float m_FishMaxDmg = 150;
    float m_damageTime = 0;
    float m_FeverHP = 0;
    float m_feverTime = 0;
    bool m_IsFeverTime = false;
    bool m_IsFeverDragOn = false;
    bool m_isFeverShown = false;
    float m_beat = 0;
    float m_shown = 0;
    float m_seen = 0;
    float m_markAngle = 0;
    float m_FeverMinData = 0;
    float m_FeverMaxData = 0;
};
