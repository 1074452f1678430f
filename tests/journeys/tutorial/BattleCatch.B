# A battle's cast with the second layout.
tap PanelBattleMain/m_MainStartBtnTypeB
sleep 0.4
tap PanelBattleMain/m_MainStartBtnTypeB
wait PanelSingleFishingBattle 20
press PanelSingleFishingBattle.m_MainStartBtnTypeB
gone PanelSingleFishingBattle 120
release
