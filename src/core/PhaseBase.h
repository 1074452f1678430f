#pragma once

#include "core/CommonDefine.h"
#include "core/SceneComponent.h"

/// One stage of the game. Only the current phase's object is switched on.
class PhaseBase : public SceneComponent {
public:
    virtual CommonDefine::Phase Id() const = 0;

    bool IsEnter() const { return m_isEnter; }
    /// How often the phase has been entered in this run.
    int PhaseCount() const { return m_phaseCount; }
    /// Whether the back key means anything in this phase; nothing asks yet.
    virtual bool IsBackButton() const { return true; }

protected:
    /// Once, before any phase is entered.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}

private:
    friend class PhaseManager;

    void Enter() {
        SetActive(true);
        m_isEnter = true;
        ++m_phaseCount;
        OnEnter();
    }
    void Leave() {
        OnLeave();
        m_isEnter = false;
        SetActive(false);
    }

    bool m_isEnter = false;
    int m_phaseCount = 0;
};
