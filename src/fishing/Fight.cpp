/*
 * Runs the rules of a fight as plain state and arithmetic, with no scene objects. Gear, stamina
 * and fever zone are set first, and Start then draws the fever threshold and clears the timers. In
 * a frame, StepTension must run before StepFish, since it sets the fever drag flag that picks the
 * pace of the next hit. OnReel opens the fever on screen, without which InFeverZone stays false.
 * The steps and SetStamina change the outcome only from Running, so the first result stands until
 * the next Start.
 */
#include "fishing/Fight.h"

#include "base/Random.h"
#include "base/World.h"

FightRules FightRules::From(const CommonDefine::ConfigValues& config) {
    return {.FeverStaminaMin = config.FeverStaminaMin,
            .FeverStaminaMax = config.FeverStaminaMax,
            .FeverTime = config.FeverTime,
            .FeverReduceDamage = config.FeverReduceDamage,
            .CutLineMaxPowerTime = config.CutLineMaxPowerTime,
            .FishRunMinPowerTime = config.FishRunMinPowerTime};
}

void Fight::PlaceFeverZone() { PlaceFeverZone(Service<Random>().Range(kMarkMinAngle, kMarkMaxAngle)); }

void Fight::PlaceFeverZone(float markAngle) {
    m_markAngle = markAngle;
    // A larger angle lowers the zone: at -20 degrees the centre is about 0.172 and the zone 0.140
    // to 0.204, at 10 degrees the zone is about 0.057 to 0.121.
    const float centre = kMarkCentre - markAngle * kTensionPerDegree;
    m_FeverMinData = centre - kFeverHalfWidth;
    m_FeverMaxData = centre + kFeverHalfWidth;
}

void Fight::SetGear(const FightGear& gear) {
    m_gear = gear;
    m_FishMaxDmg = gear.FishMaxDmg;
}

void Fight::SetStamina(int stamina) {
    m_FishMaxHp = m_FishPresentHp = stamina;
    // A fish that is spent in mid-fight is being landed.
    if (m_underWay && m_outcome == Outcome::Running && stamina < 1) m_outcome = Outcome::Landed;
}

void Fight::Start(const FightRules& rules) {
    m_rules = rules;
    // A share of the stamina, not points: a draw of 0.4 opens the window at 1200 of 3000. Stamina
    // itself stays as SetStamina left it.
    m_FeverHP = Service<Random>().Range(rules.FeverStaminaMin, rules.FeverStaminaMax);
    m_feverTime = rules.FeverTime;
    m_damageTime = 0;
    m_IsFeverTime = m_IsFeverDragOn = m_isFeverShown = false;
    m_outcome = Outcome::Running;
    m_underWay = true;
    m_gauge.Start();
    m_shown = m_seen = 0;
}

void Fight::ResetControls() {
    m_gauge.m_PatternDicIndex = 0;
    m_underWay = false;
}

float Fight::FishHpPecent() const {
    return m_FishMaxHp > 0 ? static_cast<float>(m_FishPresentHp) / static_cast<float>(m_FishMaxHp) : 0;
}

bool Fight::InFeverZone(float tension) const {
    return m_isFeverShown && m_FeverMinData <= tension && tension <= m_FeverMaxData;
}

// Touches

void Fight::OnPress() { m_gauge.m_PatternIndex = 0; }

void Fight::OnRelease(bool inFight) {
    m_gauge.m_PatternIndex = 0;
    if (!inFight) return;
    m_beat = 0;
    m_gauge.NextHoldSet();
}

void Fight::OnSlacken() {
    m_beat = 0;
    m_gauge.m_PatternIndex = 0;
    m_gauge.NextReleaseSet();
}

Fight::Reel Fight::OnReel(float dt) {
    Reel reel{.inZone = InFeverZone(m_shown)};
    // Outside the zone the beat is not recharged, so once it has run out every pulled frame
    // reports one; inside, one comes about every kBeatInterval.
    if (m_beat <= 0) {
        reel.beat = true;
        if (reel.inZone) m_beat = kBeatInterval;
    }
    m_beat -= dt;
    if (m_IsFeverTime && !m_isFeverShown && m_underWay) {
        m_isFeverShown = reel.feverShown = true;
    } else if (!m_IsFeverTime && m_isFeverShown) {
        m_isFeverShown = false;
        reel.feverHidden = true;
    }
    return reel;
}

// Steps

TensionGauge::Cue Fight::StepTension(DragStates state, float dt, float scaledDt) {
    // The player judges the zone on what the gauge showed, which is where it stood before its last move.
    m_seen = m_shown;
    m_IsFeverDragOn = state == DragStates::Fight && InFeverZone(m_seen);
    m_shown = m_gauge.Amount;
    if (state == DragStates::None) {
        if (m_outcome == Outcome::Running) m_outcome = Outcome::BrokenOff;
        return TensionGauge::Cue::None;
    }
    const TensionGauge::Cue cue = m_gauge.Step(state, dt, scaledDt);
    if (m_outcome == Outcome::Running) {
        if (m_gauge.IsLineCut(m_rules.CutLineMaxPowerTime)) {
            m_outcome = Outcome::LineCut;
        } else if (m_gauge.IsFishRun(m_rules.FishRunMinPowerTime)) {
            m_outcome = Outcome::FishRan;
        }
    }
    return cue;
}

Fight::FishStep Fight::StepFish(float dt) {
    FishStep step;
    if (m_damageTime <= 0) {
        step.feverHit = m_IsFeverTime && m_IsFeverDragOn;
        // The interval is chosen at the hit, so a fever drag begun just after a normal hit still
        // waits out DmgTime. Start leaves the timer at zero, so the first step hits at once.
        m_damageTime = step.feverHit ? m_gear.FeverDmgTime : m_gear.DmgTime;
        step.damage = Hit();
        step.hit = true;
    }
    m_damageTime -= dt;

    // The window opens once a fight, when the stamina has fallen to the drawn share, and stays shut once spent.
    if (FishHpPecent() <= m_FeverHP && m_feverTime > 0) {
        m_feverTime -= dt;
        m_IsFeverTime = true;
        // With a maximum of 150 and a reduction of 0.2 the upper end becomes 120, from the next
        // hit on, since this step's hit is already drawn.
        m_FishMaxDmg = m_gear.FishMaxDmg - m_gear.FishMaxDmg * m_rules.FeverReduceDamage;
        if (m_feverTime <= 0) {
            m_IsFeverTime = false;
            m_FishMaxDmg = m_gear.FishMaxDmg;
        }
    }
    return step;
}

int Fight::Hit() {
    // The cast drops the fraction, so a draw of 149.9 takes 149 points. Stamina may end below
    // zero.
    const int damage = static_cast<int>(Service<Random>().Range(m_gear.FishMinDmg, m_FishMaxDmg));
    m_FishPresentHp -= damage;
    if (m_FishPresentHp < 1 && m_outcome == Outcome::Running) m_outcome = Outcome::Landed;
    return damage;
}
